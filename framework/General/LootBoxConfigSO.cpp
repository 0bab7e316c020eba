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

    // The slots and the boxes are saved as well, and read back as they are: their content's ranges are checked here.
    constexpr int MostSlots = 5;             // the lobby's row has room for five
    constexpr int MostDraws = 100;           // the reward panel shows each
    constexpr int LongestOpening = 2592000;  // thirty days, in seconds
    const int slots = int(StoreSettings.Slots.size());
    json.CheckRange("the number of StoreSettings.Slots", slots, 1, MostSlots);
    json.CheckRange("StoreSettings.SimultaneousOpeningBoxesCount", StoreSettings.SimultaneousOpeningBoxesCount, 1,
                    std::max(slots, 1));
    for (std::size_t i = 0; i < LootBoxes.size(); ++i) {
        const FLootBox& box = LootBoxes[i];
        json.CheckRange(fmt::format("LootBoxes[{}].RewardAmount", i), box.RewardAmount, 1, MostDraws);
        json.CheckRange(fmt::format("LootBoxes[{}].OpenConditions.MaxAmount", i), box.OpenConditions.MaxAmount, 1,
                        LongestOpening);
        // The seconds that a box has been opening for: a box of the catalogue has not begun, and every opening starts
        // from none, so any other number would only show a wrong time on a new box.
        json.CheckRange(fmt::format("LootBoxes[{}].OpenConditions.Amount", i), box.OpenConditions.Amount, 0, 0);
    }
}

}  // namespace NoxPlugin
