#include "framework/General/LootBoxConfigSO.h"

#include <cctype>

#include "framework/Utils/JsonRecord.h"

namespace NoxPlugin {

const FLootBox* LootBoxConfigSO::GetBox(std::string_view uid) const {
    if (uid.empty()) return nullptr;
    const auto upper = [](unsigned char c) { return std::toupper(c); };
    for (const FLootBox& box : LootBoxes) {
        if (std::ranges::equal(box.UID, uid, {}, upper, upper)) return &box;
    }
    return nullptr;
}

void LootBoxConfigSO::Members(JsonRecord& json) {
    json("StoreSettings", StoreSettings)("LootBoxes", LootBoxes)("GACHAData", GACHAData);
}

}  // namespace NoxPlugin
