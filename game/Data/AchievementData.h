#pragma once

#include "framework/General/Item.h"
#include "framework/Utils/DateTime.h"
#include "game/Prelude.h"

namespace Korvex {

/// One level of an achievement in the configuration, or the player's record of that achievement.
struct AchievementData {
    std::string id;
    int level = 0;
    Vec2Int minMax;  // the progress at which the level begins, and that which completes it
    int currentProgress = 0;
    Item reward;  // for completing this level
    std::string payLoad;
    DateTime lastUpdateDT;             // in UTC; the zero date for never
    std::vector<int> unclaimedReward;  // the levels whose rewards wait, oldest first

    int GetUnclaimedRewardsAmount() const { return int(unclaimedReward.size()); }
    bool HasUnclaimedReward() const { return !unclaimedReward.empty(); }
    void AddUnclaimedReward(int completedLevel);
    /// The oldest reward that waits, or else this level's.
    std::optional<Item> GetCurrentReward() const;
    /// Takes the oldest reward that waits. The caller grants it.
    std::optional<Item> ClaimReward();

    void Members(JsonRecord& json);
};

}  // namespace Korvex
