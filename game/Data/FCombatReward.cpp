/*
 * Saves and loads both halves of the reward as one record.
 */
#include "game/Data/FCombatReward.h"

#include "framework/Utils/JsonRecord.h"

namespace Korvex {

void FCombatReward::Members(JsonRecord& json) {
    json("LootBox", LootBox)("Rating", Rating);
}

}  // namespace Korvex
