#include "framework/General/GachaConfigSO.h"

#include "framework/Utils/JsonRecord.h"

namespace NoxPlugin {

void GachaItem::Members(JsonRecord& json) {
    json("Item", Item)("Weight", Weight, 1, 1'000'000);
    // A draw gives from the one amount to the other.
    json.CheckRange("Item.Amount", Item.Amount, 1, Item::MostGiven);
    json.CheckRange("Item.MaxAmount", Item.MaxAmount, Item.Amount, Item::MostGiven);
}

void BoxData::Members(JsonRecord& json) {
    json("BoxUID", BoxUID)("RewardsList", RewardsList);
}

const GachaMultiBox* GachaMultiBox::Find(const std::vector<GachaMultiBox>& multiBoxes, std::string_view uid) {
    const auto found = std::ranges::find(multiBoxes, uid, &GachaMultiBox::UID);
    return !uid.empty() && found != multiBoxes.end() ? &*found : nullptr;
}

void GachaMultiBox::Members(JsonRecord& json) {
    json("UID", UID)("GachaBoxes", GachaBoxes);
}

void GachaConfigSO::OnEnable() {
    if (Boxes.empty()) return Log::Error("GACHA boxes config is empty!");
    Table.clear();
    for (const BoxData& box : Boxes) Table.try_emplace(box.BoxUID, box);
}

void GachaConfigSO::Members(JsonRecord& json) {
    json("MultiBoxes", MultiBoxes)("Boxes", Boxes);
    if (json.Reading()) OnEnable();
}

}  // namespace NoxPlugin
