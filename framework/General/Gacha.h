#pragma once

#include "framework/General/GachaBox.h"

namespace NoxPlugin {

/// Turns the name of a box into random rewards. Names are matched exactly.
class Gacha : public Component {
public:
    std::vector<GachaBox> GachaBoxes;
    std::vector<GachaMultiBox> MultiBoxes;

    void Init(const GachaConfigSO& config);

    /// The rewards of that many draws; none when there is no such box.
    std::optional<std::vector<Item>> OpenBox(std::string_view boxUID, int amount) const;
    std::vector<Item> OpenMultiBox(std::string_view uid) const;
    const GachaMultiBox* GetMultiBox(std::string_view uid) const { return GachaMultiBox::Find(MultiBoxes, uid); }
    std::optional<std::vector<Item>> GetPossibleReward(std::string_view boxUID) const;

private:
    const GachaBox* FindBox(std::string_view boxUID) const;
};

}  // namespace NoxPlugin
