#include "framework/General/GachaConfigSO.h"

#include <algorithm>

#include "framework/Utils/JsonRecord.h"

namespace NoxPlugin {

void GachaItem::Members(JsonRecord& json) {
    json("Item", Item)("Weight", Weight, 0, 1'000'000);  // a reward of weight 0 is never drawn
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
