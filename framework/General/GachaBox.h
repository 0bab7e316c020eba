#pragma once

#include "framework/General/GachaConfigSO.h"

namespace NoxPlugin {

/// A weighted list of rewards to draw from.
struct GachaBox {
    std::string UID;
    int TotalWeight = 0;
    std::vector<GachaItem> InnerRewardList;  // each weight is the running sum up to that entry

    void InitBoxWithData(const BoxData& data);

    /// That many independent draws.
    std::vector<Item> OpenBox(int amount) const;
    /// None, with an error line, when the box has no rewards.
    std::optional<Item> GenerateReward() const;
    /// One entry for each type and UID, with its widest range of amounts; none when the box has no rewards.
    std::optional<std::vector<Item>> GetPossibleRewards() const;
};

}  // namespace NoxPlugin
