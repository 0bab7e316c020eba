/*
 * Builds its boxes from a config and draws rewards from them by UID. A multi-box is a list of
 * entries that each name a box, and its draws are joined into one list in the order of the
 * entries.
 */
#include "framework/General/Gacha.h"

namespace NoxPlugin {

void Gacha::Init(const GachaConfigSO& config) {
    // Calling Init again replaces the old boxes, and pointers from FindBox do not survive it.
    GachaBoxes.clear();
    for (const BoxData& data : config.Boxes) GachaBoxes.emplace_back().InitBoxWithData(data);
    MultiBoxes = config.MultiBoxes;
}

std::optional<std::vector<Item>> Gacha::OpenBox(std::string_view boxUID, int amount) const {
    const GachaBox* box = FindBox(boxUID);
    return box ? std::optional(box->OpenBox(amount)) : std::nullopt;
}

std::vector<Item> Gacha::OpenMultiBox(std::string_view uid) const {
    std::vector<Item> rewards;
    const GachaMultiBox* multiBox = GetMultiBox(uid);
    if (!multiBox) return rewards;
    for (const Item& entry : multiBox->GachaBoxes) {
        // The entry's UID names the box and its two amounts bound the random number of draws. An
        // unknown box is skipped, and the others still pay out.
        if (const auto drawn = OpenBox(entry.UID, Random::Range(entry.Amount, entry.MaxAmount))) {
            rewards.insert(rewards.end(), drawn->begin(), drawn->end());
        }
    }
    return rewards;
}

std::optional<std::vector<Item>> Gacha::GetPossibleReward(std::string_view boxUID) const {
    const GachaBox* box = FindBox(boxUID);
    return box ? box->GetPossibleRewards() : std::nullopt;
}

const GachaBox* Gacha::FindBox(std::string_view boxUID) const {
    // If two boxes share a UID, the first one is used.
    const auto found = std::ranges::find(GachaBoxes, boxUID, &GachaBox::UID);
    return found != GachaBoxes.end() ? &*found : nullptr;
}

}  // namespace NoxPlugin
