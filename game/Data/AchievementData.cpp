/*
 * Keeps a queue of completed levels whose rewards are still to be claimed. Levels join at the back
 * and leave from the front, and each can wait only once. Looking at a reward leaves the queue as
 * it is; claiming shortens it by one.
 */
#include "game/Data/AchievementData.h"

#include "framework/Utils/JsonRecord.h"
#include "game/Configs/Configs.h"

namespace Korvex {

void AchievementData::AddUnclaimedReward(int completedLevel) {
    if (std::ranges::count(unclaimedReward, completedLevel) > 0) {
        Log::Warning("Already contains unclaimed reward level entry!");
        return;
    }
    unclaimedReward.push_back(completedLevel);
}

std::optional<Item> AchievementData::GetCurrentReward() const {
    if (!HasUnclaimedReward()) return reward;
    if (!Configs::Exist()) {
        Log::Error("Unable to get reward! Configs object doesn't exist!");
        return reward;
    }
    // With levels 2 and 3 waiting, this looks up the reward for level 2.
    return Configs::I().achievements.GetRewardForLevel(id, unclaimedReward.front());
}

std::optional<Item> AchievementData::ClaimReward() {
    if (!HasUnclaimedReward()) return std::nullopt;
    // Read before the erase, since the lookup uses the front of the queue.
    std::optional<Item> claimed = GetCurrentReward();
    unclaimedReward.erase(unclaimedReward.begin());
    return claimed;
}

void AchievementData::Members(JsonRecord& json) {
    json("id", id)("level", level)("minMax", minMax)("currentProgress", currentProgress)("reward", reward);
    json("payLoad", payLoad)("lastUpdateDT", lastUpdateDT)("unclaimedReward", unclaimedReward);
}

}  // namespace Korvex
