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

namespace {

/// A box of the catalogue as our file gives it; the rest of a box is its state in a slot.
struct CatalogueBox {
    struct OpeningTime {
        int MaxAmount = 0;  // seconds

        void Members(JsonRecord& json) { json("MaxAmount", MaxAmount); }
    };

    FLootBox Box;

    void Members(JsonRecord& json) {
        OpeningTime opening{Box.OpenConditions.MaxAmount};
        json("UID", Box.UID)("OpenConditions", opening)("GACHAuid", Box.GACHAuid)("RewardAmount", Box.RewardAmount);
        Box.OpenConditions.MaxAmount = opening.MaxAmount;
    }
};

/// The row of slots as our file plans it: each is empty, or names the supply box that lives in it.
struct PlannedSlots {
    struct Slot {
        std::string UID;

        void Members(JsonRecord& json) { json("UID", UID); }
    };

    std::vector<std::optional<Slot>> Slots;  // none for an empty slot
    int SimultaneousOpeningBoxesCount = 0;

    void Members(JsonRecord& json) {
        json("Slots", Slots)("SimultaneousOpeningBoxesCount", SimultaneousOpeningBoxesCount);
    }
};

}  // namespace

void LootBoxConfigSO::Members(JsonRecord& json) {
    PlannedSlots planned{{}, StoreSettings.SimultaneousOpeningBoxesCount};
    for (const auto& slot : StoreSettings.Slots) {
        planned.Slots.push_back(slot ? std::optional(PlannedSlots::Slot{slot->UID}) : std::nullopt);
    }
    std::vector<CatalogueBox> boxes;
    for (const FLootBox& box : LootBoxes) boxes.push_back({box});
    json("StoreSettings", planned)("LootBoxes", boxes)("GACHAData", GACHAData);
    if (json.Reading()) {
        StoreSettings.SimultaneousOpeningBoxesCount = planned.SimultaneousOpeningBoxesCount;
        StoreSettings.Slots.clear();
        for (const auto& slot : planned.Slots) {
            auto& box = StoreSettings.Slots.emplace_back(slot ? std::make_shared<FLootBox>() : nullptr);
            if (box) box->UID = slot->UID;
        }
        LootBoxes.clear();
        for (CatalogueBox& row : boxes) LootBoxes.push_back(std::move(row.Box));
    }

    // The slots and the boxes are saved as well, and read back as they are: their content's ranges are checked here.
    constexpr int MostSlots = 5;             // the lobby's row has room for five
    constexpr int MostDraws = 100;           // the reward panel shows each
    constexpr int LongestOpening = 2592000;  // thirty days, in seconds
    const int slots = int(StoreSettings.Slots.size());
    if (!json.Absent("StoreSettings.Slots")) {
        json.CheckRange("the number of StoreSettings.Slots", slots, 1, MostSlots);
        json.CheckRange("StoreSettings.SimultaneousOpeningBoxesCount", StoreSettings.SimultaneousOpeningBoxesCount, 1,
                        std::max(slots, 1));
    }
    for (std::size_t i = 0; i < LootBoxes.size(); ++i) {
        const FLootBox& box = LootBoxes[i];
        json.CheckRange(fmt::format("LootBoxes[{}].RewardAmount", i), box.RewardAmount, 1, MostDraws);
        json.CheckRange(fmt::format("LootBoxes[{}].OpenConditions.MaxAmount", i), box.OpenConditions.MaxAmount, 1,
                        LongestOpening);
    }
}

}  // namespace NoxPlugin
