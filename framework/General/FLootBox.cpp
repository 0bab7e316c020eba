#include "framework/General/FLootBox.h"

#include "framework/General/LootBoxConfigSO.h"
#include "framework/Utils/JsonRecord.h"

namespace NoxPlugin {

bool FLootBox::IsSupply() const {
    return UID.starts_with(LootBoxConfigSO::SupplyBoxPrefix);
}

void FLootBox::Members(JsonRecord& json) {
    json("UID", UID)("OpenConditions", OpenConditions)("GACHAuid", GACHAuid);
    json("State", State)("TimeLabel", TimeLabel)("RewardAmount", RewardAmount);
}

void FLootBoxStore::Members(JsonRecord& json) {
    json("Slots", Slots)("SimultaneousOpeningBoxesCount", SimultaneousOpeningBoxesCount);
}

}  // namespace NoxPlugin
