#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/General/Item.h"
#include "game/Prelude.h"

namespace Korvex {

/// One box on the roulette, with the number of parts in it. Both stand upright however the sector is turned.
class UIRouletteSector : public Component {
public:
    Ref<Image> RewardImage;
    Ref<Text> PartsAmountLabel;
    Ref<Object> RaysVisual;
    float PickedScale = 1.5f, PickedPunchDegrees = 90;  // of the box that the pointer picks

    void BeginPlay(Maybe<Item> rewardItem, float rewardScaleCoef);
    void LoadLootboxSprite(std::string_view uid);
    /// A box that is not known counts as one part.
    void InitPartsAmount(std::string_view lootBoxUID);
    void PlayPickAnimation(float duration);
};

}  // namespace Korvex
