#pragma once

#include "framework/Utils/OrderedMap.h"
#include "game/Data/AchievementData.h"

namespace Korvex {

/// The player's saved records, one for each achievement.
struct UserAchievementsData {
    /// The record at its new level, and the number of levels gained.
    Event<const AchievementData&, int> EventOnAchievementLevelUp;
    OrderedMap<AchievementData> dataTable;  // by id

    /// Replaces a record with the same id.
    void Add(const AchievementData& record) { dataTable[record.id] = record; }
    const AchievementData* Get(const std::string& id) const { return FindIn(dataTable, id); }

    int GetUnclaimedRewardsAmount() const;
    std::optional<Item> ClaimReward(const std::string& id);
    /// Adds to the progress, or sets it, and gives the record. The rewards of the levels that this completes become
    /// due; a level is never lost. A record that the configuration doesn't know stays as it is, with an error line.
    const AchievementData* UpdateProgress(const std::string& id, int progressDelta, bool set);

    void Members(JsonRecord& json);
};

}  // namespace Korvex
