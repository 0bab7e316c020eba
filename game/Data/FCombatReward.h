#pragma once

#include "framework/General/Item.h"
#include "game/Prelude.h"

namespace Korvex {

/// What a counted fight still owes the player. It is stored from the frame that decides the fight to the one that pays
/// it, so that a game killed on the end screen, or on its way back to the lobby, pays at its next start.
struct FCombatReward {
    std::optional<Item> LootBox;  // none once it was opened for an advert, or while the roulette has not given one
    Item Rating;

    void Members(JsonRecord& json);
};

}  // namespace Korvex
