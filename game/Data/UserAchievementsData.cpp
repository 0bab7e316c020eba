/*
 * Keeps the progress, level and waiting rewards of each achievement. UpdateProgress changes a
 * record, raises it to the configured level its progress has reached and announces that;
 * ClaimReward takes a waiting reward out again. Saving is left to the caller.
 */
#include "game/Data/UserAchievementsData.h"

#include "framework/Utils/JsonRecord.h"
#include "framework/Utils/Saturate.h"
#include "game/Configs/Configs.h"

namespace Korvex {

int UserAchievementsData::GetUnclaimedRewardsAmount() const {
    int amount = 0;
    for (const auto& [id, record] : dataTable) amount += record.GetUnclaimedRewardsAmount();
    return amount;
}

std::optional<Item> UserAchievementsData::ClaimReward(const std::string& id) {
    // Looked up first, because indexing the table with an unknown id would create a record.
    return Get(id) ? dataTable[id].ClaimReward() : std::nullopt;
}

const AchievementData* UserAchievementsData::UpdateProgress(const std::string& id, int progressDelta, bool set) {
    if (id.empty()) return nullptr;
    if (!Get(id)) {
        Log::Error("UpdateProgress -> Unable to find achievement! {}", id);
        return nullptr;
    }
    AchievementData& record = dataTable[id];
    if (!Configs::Exist() || !Configs::I().achievements.Get(id, record.level)) {
        Log::Error("UpdateProgress -> Achievement is not configured! {} - {}", id, record.level);
        return &record;
    }

    record.currentProgress = set ? progressDelta : SaturatingAdd(record.currentProgress, progressDelta);
    record.lastUpdateDT = DateTime::UtcNow();

    std::optional<AchievementData> reached = Configs::I().achievements.GetByProgress(id, record.currentProgress);
    // Progress that was set back, as when a streak breaks, may match a lower level; the record
    // then keeps its own.
    if (reached && reached->level > record.level) {
        const int levelsGained = reached->level - record.level;
        // `reached` is the configuration's record, so the player's own values must be carried over
        // before it replaces the old one. From level 1 to 3, the loop adds the rewards of levels 1
        // and 2.
        reached->currentProgress = record.currentProgress;
        reached->lastUpdateDT = record.lastUpdateDT;
        reached->unclaimedReward = record.unclaimedReward;
        for (int level = record.level; level < reached->level; ++level) reached->AddUnclaimedReward(level);
        record = *reached;
        // Comes after the record is stored, since a listener may call UpdateProgress again from
        // here.
        EventOnAchievementLevelUp(record, levelsGained);
    }
    return Get(id);
}

void UserAchievementsData::Members(JsonRecord& json) {
    json("dataTable", dataTable);
}

}  // namespace Korvex
