/*
 * Tells supply boxes by the prefix of their UID, works out the remaining opening time, and lists
 * the fields of boxes and slots for JSON.
 */
#include "framework/General/FLootBox.h"

#include "framework/General/LootBoxConfigSO.h"
#include "framework/Utils/JsonRecord.h"
#include "framework/Utils/Saturate.h"

namespace NoxPlugin {

bool FLootBox::IsSupply() const {
    return UID.starts_with(LootBoxConfigSO::SupplyBoxPrefix);
}

int FLootBox::SecondsLeft() const {
    // A negative opening time counts as 0, because clamp needs its bounds in order. Of 60 seconds,
    // 75 passed leave 0, and -10 passed leave 60, not 70.
    const int opening = std::max(OpenConditions.MaxAmount, 0);
    return std::clamp(SaturatingSubtract(opening, OpenConditions.Amount), 0, opening);
}

void FLootBox::Members(JsonRecord& json) {
    json("UID", UID)("OpenConditions", OpenConditions)("GACHAuid", GACHAuid);
    json("State", State)("TimeLabel", TimeLabel)("RewardAmount", RewardAmount);
}

void FLootBoxStore::Members(JsonRecord& json) {
    json("Slots", Slots)("SimultaneousOpeningBoxesCount", SimultaneousOpeningBoxesCount);
}

}  // namespace NoxPlugin
