#pragma once

#include "framework/General/Item.h"
#include "framework/Utils/OrderedMap.h"

namespace NoxPlugin {

/// One possible reward of a box.
struct GachaItem {
    NoxPlugin::Item Item;  // its amount runs from `Amount` to `MaxAmount`, both included
    int Weight = 0;

    void Members(JsonRecord& json);
};

struct BoxData {
    std::string BoxUID;
    std::vector<GachaItem> RewardsList;

    void Members(JsonRecord& json);
};

/// Several boxes that are opened together.
struct GachaMultiBox {
    std::string UID;
    /// Each `UID` names a box, which is opened from `Amount` up to, but not including, `MaxAmount` times.
    std::vector<Item> GachaBoxes;

    /// The first of the list with that UID, or none.
    static const GachaMultiBox* Find(const std::vector<GachaMultiBox>& multiBoxes, std::string_view uid);

    void Members(JsonRecord& json);
};

struct GachaConfig {
    std::vector<GachaMultiBox> MultiBoxes;
    std::vector<BoxData> Data;
};

/// What the gacha boxes hold.
struct GachaConfigSO {
    std::vector<GachaMultiBox> MultiBoxes;
    std::vector<BoxData> Boxes;
    OrderedMap<BoxData> Table;  // by UID; the first box with a UID wins

    /// Builds `Table`. Reading from JSON does it too.
    void OnEnable();
    const BoxData* Get(const std::string& boxUID) const { return FindIn(Table, boxUID); }
    const GachaMultiBox* GetMultiBox(std::string_view uid) const { return GachaMultiBox::Find(MultiBoxes, uid); }

    void Members(JsonRecord& json);
};

}  // namespace NoxPlugin
