#include "framework/General/GachaConfigSO.h"

#include <algorithm>

#include "framework/Utils/JsonRecord.h"

namespace NoxPlugin {

namespace {

/// An item whose amounts are a range, so that our own content gives its `MaxAmount` too.
struct RangedItem {
    NoxPlugin::Item Ranged;

    void Members(JsonRecord& json) {
        json("Type", Ranged.Type)("UID", Ranged.UID)("Amount", Ranged.Amount)("MaxAmount", Ranged.MaxAmount);
    }
};

}  // namespace

void GachaItem::Members(JsonRecord& json) {
    RangedItem item{Item};
    json("Item", item)("Weight", Weight, 0, 1'000'000);  // a reward of weight 0 is never drawn
    Item = item.Ranged;
    // A draw gives from the one amount to the other.
    json.CheckRange("Item.Amount", Item.Amount, 1, Item::MostGiven);
    json.CheckRange("Item.MaxAmount", Item.MaxAmount, Item.Amount, Item::MostGiven);
}

void BoxData::Members(JsonRecord& json) {
    json("BoxUID", BoxUID)("RewardsList", RewardsList);
    // Each draw takes one of the rewards by weight: a box whose weights are all 0 could give none of them.
    const auto drawn = [](const GachaItem& reward) { return reward.Weight > 0; };
    json.Check(RewardsList.empty() || std::ranges::any_of(RewardsList, drawn),
               BoxUID + " needs a reward whose weight is above 0");
}

const GachaMultiBox* GachaMultiBox::Find(const std::vector<GachaMultiBox>& multiBoxes, std::string_view uid) {
    const auto found = std::ranges::find(multiBoxes, uid, &GachaMultiBox::UID);
    return !uid.empty() && found != multiBoxes.end() ? &*found : nullptr;
}

void GachaMultiBox::Members(JsonRecord& json) {
    std::vector<RangedItem> boxes;
    for (const Item& box : GachaBoxes) boxes.push_back({box});
    json("UID", UID)("GachaBoxes", boxes);
    GachaBoxes.clear();
    for (const RangedItem& box : boxes) GachaBoxes.push_back(box.Ranged);
}

void GachaConfigSO::OnEnable() {
    if (Boxes.empty()) return Log::Error("GACHA boxes config is empty!");
    Table.clear();
    for (const BoxData& box : Boxes) Table.try_emplace(box.BoxUID, box);
}

void GachaConfigSO::Members(JsonRecord& json) {
    json.Optional("MultiBoxes", MultiBoxes)("Boxes", Boxes);
    if (json.Reading() && !json.Absent("Boxes")) OnEnable();  // which would say that there are none
}

}  // namespace NoxPlugin
