#include "game/Configs/CombatRewardConfig.h"

#include "framework/Utils/JsonRecord.h"

namespace Korvex {

void RewardRouletteConfig::Members(JsonRecord& json) {
    json("RoulettePossibleRewards", RoulettePossibleRewards);
    json("RouletteSpeed", RouletteSpeed)("RouletteFreeSpins", RouletteFreeSpins);
}

Item CombatRewardConfig::GetLootBoxReward(int totalCombats, Item& progress) const {
    const int step = totalCombats % CombatsTillRolette;
    const bool roulette = totalCombats != 0 && step == 0;
    progress = {.Amount = roulette ? CombatsTillRolette : step, .MaxAmount = CombatsTillRolette};

    Item reward = roulette ? RouletteDefaultLootBoxReward : DefaultLootBoxReward;
    if (totalCombats == 1 && !FirstCombatRewardItemUID.empty()) reward.UID = FirstCombatRewardItemUID;
    return reward;
}

Item CombatRewardConfig::GetRatingReward(int /*totalCombats*/, bool bWin) const {
    Item reward = DefaultRatingReward;
    reward.Amount = RoundToInt((bWin ? WinLoseRatingRewardCoefs.x : WinLoseRatingRewardCoefs.y) * float(reward.Amount));
    return reward;
}

void CombatRewardConfig::Members(JsonRecord& json) {
    json("CombatsTillRolette", CombatsTillRolette)("DefaultLootBoxReward", DefaultLootBoxReward);
    json("RouletteDefaultLootBoxReward", RouletteDefaultLootBoxReward)("RouletteConfig", RouletteConfig);
    json("FirstCombatRewardItemUID", FirstCombatRewardItemUID)("DefaultRatingReward", DefaultRatingReward);
    json("WinLoseRatingRewardCoefs", WinLoseRatingRewardCoefs);
    json.Check(CombatsTillRolette >= 1, "CombatsTillRolette must be at least 1");
}

}  // namespace Korvex
