#pragma once

#include "framework/General/Item.h"
#include "game/Prelude.h"

namespace Korvex {

/// How a fight ended, and what it earned.
struct CombatEndData {
    bool bWin = false;
    std::optional<Item> LootBoxRewardItem;  // none once it was opened for an advert, or lost at the roulette
    Item LootBoxProgress;                   // `Amount` of the `MaxAmount` fights that lead to the roulette
    Item RatingReward;

    bool HasLootbox() const { return LootBoxRewardItem.has_value(); }
    /// The fight completes the road, and the roulette decides what becomes of its box.
    bool HasRoulette() const { return LootBoxProgress.Amount == LootBoxProgress.MaxAmount; }
};

}  // namespace Korvex
