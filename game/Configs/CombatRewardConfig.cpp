/*
 * Works out what a fight pays, and reads and checks the numbers behind it. GetLootBoxReward
 * chooses the box and also fills in the progress, in the Amount and MaxAmount form that
 * UIProgressSlider::Set takes. GetRatingReward scales a base amount by the outcome. Both return
 * changed copies, so the configured rewards stay as they were read.
 */
#include "game/Configs/CombatRewardConfig.h"

#include "framework/Utils/JsonRecord.h"

namespace Korvex {

void RewardRouletteConfig::Members(JsonRecord& json) {
    json("RoulettePossibleRewards", RoulettePossibleRewards);
    // Not read by the game
    json.Optional("RouletteSpeed", RouletteSpeed, 0.1f, 10.f).Optional("RouletteFreeSpins", RouletteFreeSpins, 0, 100);
    // The size is checked only if the list is there; it then needs 1 to 20 entries.
    if (!json.Absent("RoulettePossibleRewards")) {
        json.CheckRange("the number of RoulettePossibleRewards", int(RoulettePossibleRewards.size()), 1, 20);
    }
    for (std::size_t i = 0; i < RoulettePossibleRewards.size(); ++i) {
        // The index in the name tells which entry a message is about.
        json.CheckRange(fmt::format("RoulettePossibleRewards[{}].Amount", i), RoulettePossibleRewards[i].Amount, 1,
                        Item::MostGiven);
        json.CheckRange(fmt::format("RoulettePossibleRewards[{}].MaxAmount", i), RoulettePossibleRewards[i].MaxAmount,
                        0, Item::MostGiven);
    }
}

Item CombatRewardConfig::GetLootBoxReward(int totalCombats, Item& progress) const {
    // The divisor must not be 0, hence the minimum of 1 in Members. With 5 fights to the roulette,
    // fight 3 gives 3 of 5, fight 5 gives the roulette box and 5 of 5, and fight 6 starts over at
    // 1. A total of 0 also leaves no remainder, but is kept apart: it gives 0 of 5 and the default
    // box.
    const int step = totalCombats % CombatsTillRolette;
    const bool roulette = totalCombats != 0 && step == 0;
    progress = {.Amount = roulette ? CombatsTillRolette : step, .MaxAmount = CombatsTillRolette};

    Item reward = roulette ? RouletteDefaultLootBoxReward : DefaultLootBoxReward;
    // Only the UID changes, and the amounts stay. This comes last, so it also replaces the
    // roulette box when CombatsTillRolette is 1.
    if (totalCombats == 1 && !FirstCombatRewardItemUID.empty()) reward.UID = FirstCombatRewardItemUID;
    return reward;
}

Item CombatRewardConfig::GetRatingReward(int /*totalCombats*/, bool bWin) const {
    Item reward = DefaultRatingReward;
    // x is the factor for a win and y for a loss: a base of 10 becomes 15 at 1.5 and 5 at 0.5.
    reward.Amount = RoundToInt((bWin ? WinLoseRatingRewardCoefs.x : WinLoseRatingRewardCoefs.y) * float(reward.Amount));
    return reward;
}

void CombatRewardConfig::Members(JsonRecord& json) {
    // Each fight to the roulette is a dot on the road to it.
    json("CombatsTillRolette", CombatsTillRolette, 1, 20)("DefaultLootBoxReward", DefaultLootBoxReward);
    json("RouletteDefaultLootBoxReward", RouletteDefaultLootBoxReward)("RouletteConfig", RouletteConfig);
    json("FirstCombatRewardItemUID", FirstCombatRewardItemUID)("DefaultRatingReward", DefaultRatingReward);
    json("WinLoseRatingRewardCoefs", WinLoseRatingRewardCoefs);
    // The pairs refer to the members themselves, so this loop has to come after the reads above.
    for (const auto& [name, item] : {std::pair<const char*, const Item&>{"DefaultLootBoxReward", DefaultLootBoxReward},
                                     {"RouletteDefaultLootBoxReward", RouletteDefaultLootBoxReward},
                                     {"DefaultRatingReward", DefaultRatingReward}}) {
        json.CheckRange(fmt::format("{}.Amount", name), item.Amount, 1, Item::MostGiven);
        json.CheckRange(fmt::format("{}.MaxAmount", name), item.MaxAmount, 0, Item::MostGiven);
    }
    json.CheckRange("WinLoseRatingRewardCoefs.x", WinLoseRatingRewardCoefs.x, 0.f, 10.f);
    json.CheckRange("WinLoseRatingRewardCoefs.y", WinLoseRatingRewardCoefs.y, 0.f, 10.f);
}

}  // namespace Korvex
