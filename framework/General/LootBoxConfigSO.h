#pragma once

#include "framework/General/FLootBox.h"
#include "framework/General/GachaConfigSO.h"

namespace NoxPlugin {

/// The kinds of loot box, and the row of slots that a player has for them.
struct LootBoxConfigSO {
    static constexpr std::string_view SupplyBoxPrefix = "SUPPLY";

    FLootBoxStore StoreSettings;  // each slot is empty, or names the supply box that lives in it
    std::vector<FLootBox> LootBoxes;
    GachaConfigSO GACHAData;

    /// The catalogue's box with that UID, whatever the case of its letters; or none.
    const FLootBox* GetBox(std::string_view uid) const;

    void Members(JsonRecord& json);
};

}  // namespace NoxPlugin
