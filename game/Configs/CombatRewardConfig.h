#pragma once

#include <vector>

#include "framework/General/Item.h"
#include "game/Prelude.h"

namespace Korvex {

struct RewardRouletteConfig {
    std::vector<Item> RoulettePossibleRewards;  // a loot box for each sector, from right to left
    float RouletteSpeed = 1;
    int RouletteFreeSpins = 1;

    void Members(JsonRecord& json);
};

/// What a fight earns.
struct CombatRewardConfig {
    int CombatsTillRolette = 3;
    Item DefaultLootBoxReward;
    Item RouletteDefaultLootBoxReward;
    RewardRouletteConfig RouletteConfig;
    std::string FirstCombatRewardItemUID = "FIRST_COMBAT_REWARD";
    Item DefaultRatingReward;
    Vec2 WinLoseRatingRewardCoefs;  // x for a win, y for a loss

    /// The box for the fight that brought the count to `totalCombats`, and how far that is on the road to the roulette.
    Item GetLootBoxReward(int totalCombats, Item& progress) const;
    Item GetRatingReward(int totalCombats, bool bWin) const;

    void Members(JsonRecord& json);
};

}  // namespace Korvex
