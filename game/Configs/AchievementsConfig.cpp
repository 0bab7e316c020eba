/*
 * Expands the achievement rows of the JSON into one entry for each level, and answers lookups by
 * id, level or progress. Members fills `data` and then calls OnEnable, which rebuilds m_dataTable.
 * The lookups read only that table, so a change to `data` has no effect on them until OnEnable
 * runs again.
 */
#include "game/Configs/AchievementsConfig.h"

#include "framework/Utils/JsonRecord.h"
#include "game/Data/Constants.h"

namespace Korvex {

namespace {

/// An achievement as the file has it: for each level, the progress that completes it and the box that this earns.
struct AchievementRow {
    std::string Id;
    std::vector<int> Targets;
    std::vector<std::string> Boxes;

    void Members(JsonRecord& json) {
        json("Id", Id)("Targets", Targets)("Boxes", Boxes);
        for (const int target : Targets) json.CheckRange(Id + " target", target, 1, 1'000'000'000);
        json.Check(!Targets.empty() && Targets.size() == Boxes.size(), Id + " needs one box for each target",
                   {"Targets", "Boxes"});
        // Looks for a neighbour that is not larger, so 10, 10 fails just as 20, 10 does. A
        // repeated target would make a level with an empty range.
        json.Check(std::ranges::adjacent_find(Targets, std::greater_equal()) == Targets.end(),
                   Id + " needs targets that rise");
    }
};

}  // namespace

void AchievementsConfig::OnEnable() {
    m_dataTable.clear();
    for (const AchievementData& entry : data) {
        // Get searches the table as built so far, so the first entry of an id and level wins.
        if (Get(entry.id, entry.level)) {
            Log::Error("Duplicated achievement id and level: {} - {} Skip... ", entry.id, entry.level);
        } else {
            m_dataTable[entry.id].push_back(entry);
        }
    }
}

std::vector<std::string> AchievementsConfig::GetAllAchievementsIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, levels] : m_dataTable) ids.push_back(id);
    return ids;
}

// The pointer leads into m_dataTable, so it must not be kept across a call of OnEnable.
const AchievementData* AchievementsConfig::Get(const std::string& id, int level) const {
    const auto* levels = FindIn(m_dataTable, id);
    if (!levels) return nullptr;
    const auto found = std::ranges::find(*levels, level, &AchievementData::level);
    return found != levels->end() ? &*found : nullptr;
}

std::optional<AchievementData> AchievementsConfig::GetByProgress(const std::string& id, int currentProgress) const {
    const auto* levels = FindIn(m_dataTable, id);
    if (!levels || id.empty()) return std::nullopt;

    int level = 0;
    // Relies on ascending levels, and a range excludes its upper end. With targets 10 and 30, a
    // progress of 10 passes level 0, since 10 is not below 10, and stops at level 1. A progress of
    // 50 never breaks and stays on level 1, the last; a negative one gets level 0.
    for (const AchievementData& entry : *levels) {
        if (currentProgress >= entry.minMax.x) level = entry.level;
        if (currentProgress < entry.minMax.y) break;
    }
    const AchievementData* reached = Get(id, level);
    return reached ? std::optional(*reached) : std::nullopt;
}

std::optional<Item> AchievementsConfig::GetRewardForLevel(const std::string& id, int level) const {
    const AchievementData* entry = Get(id, level);
    return entry ? std::optional(entry->reward) : std::nullopt;
}

void AchievementsConfig::Members(JsonRecord& json) {
    std::vector<AchievementRow> rows;
    json("Achievements", rows);
    for (const AchievementRow& row : rows) {
        for (int level = 0; level < std::ssize(row.Targets); ++level) {
            // Each level begins where the one before it ends: targets 10 and 30 give the ranges 0
            // to 10 and 10 to 30.
            data.push_back({.id = row.Id,
                            .level = level,
                            .minMax = {level > 0 ? row.Targets[level - 1] : 0, row.Targets[level]},
                            .reward = {Constants::ItemTypes::LootBox, row.Boxes[level], 1}});
        }
    }
    OnEnable();
}

}  // namespace Korvex
