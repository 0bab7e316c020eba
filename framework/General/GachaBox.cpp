/*
 * Draws rewards at random by weight. Initialising a box turns the weights of its entries into
 * running totals, and a draw takes the first entry whose total is above a random number, so a box
 * has to be initialised before it is opened.
 */
#include "framework/General/GachaBox.h"

#include "framework/Utils/ExtensionMethods.h"
#include "framework/Utils/Saturate.h"

namespace NoxPlugin {

void GachaBox::InitBoxWithData(const BoxData& data) {
    UID = data.BoxUID;
    InnerRewardList = data.RewardsList;
    TotalWeight = 0;
    // Weights 5, 0 and 15 become 5, 5 and 20: draws 0 to 4 give the first entry, 5 to 19 the
    // third, and the second is never reached.
    for (GachaItem& entry : InnerRewardList) entry.Weight = TotalWeight = SaturatingAdd(TotalWeight, entry.Weight);
}

std::vector<Item> GachaBox::OpenBox(int amount) const {
    std::vector<Item> rewards;
    for (int i = 0; i < amount; ++i) {
        if (std::optional<Item> reward = GenerateReward()) rewards.push_back(std::move(*reward));
    }
    return rewards;
}

std::optional<Item> GachaBox::GenerateReward() const {
    if (InnerRewardList.empty()) {
        Log::Error("Rewards are null!");
        return std::nullopt;
    }
    const int draw = Random::Range(0, TotalWeight);
    for (const auto& [item, weightSoFar] : InnerRewardList) {
        if (weightSoFar > draw) {
            // The upper bound is exclusive, so 1 is added to let `MaxAmount` itself come up.
            return Item{item.Type, item.UID, Random::Range(item.Amount, SaturatingAdd(item.MaxAmount, 1))};
        }
    }
    Log::Error("Couldn't generate reward by weight!");
    return ExtensionMethods::Random(InnerRewardList).Item;
}

std::optional<std::vector<Item>> GachaBox::GetPossibleRewards() const {
    if (InnerRewardList.empty()) return std::nullopt;
    std::vector<Item> possible;
    for (const GachaItem& entry : InnerRewardList) {
        if (Item* listed = ExtensionMethods::GetFirstWithTypeUID(possible, entry.Item)) {
            // Ranges 1 to 3 and 2 to 10 of the same item are listed as 1 to 10.
            listed->Amount = std::min(listed->Amount, entry.Item.Amount);
            listed->MaxAmount = std::max(listed->MaxAmount, entry.Item.MaxAmount);
        } else {
            possible.push_back(entry.Item);
        }
    }
    return possible;
}

}  // namespace NoxPlugin
