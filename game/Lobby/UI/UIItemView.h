#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/General/Item.h"
#include "game/Data/FSparePart.h"

namespace Korvex {

/// Shows one item: its icon, its amount, its rarity if it is a spare part, and whether it is new.
class UIItemView : public Component {
public:
    Ref<Image> ItemIcon;
    Ref<Object> amountBG;
    Ref<Text> AmountLabel, RarityLabel;
    Ref<Object> NewLabelObject;  // may be none
    Ref<Image> m_rarityBorder, m_bg;

    /// `a_newLabel` shows it as new even if the game has not marked it so.
    void BeginPlay(const Item& I, bool a_newLabel);

private:
    void InitImage(const Item& I);
    void InitAmount(const Item& I);
    void SetRarity(FSparePart::ERarity Rarity);

    Load<const Sprite*> ImageLoadingHandle;
};

}  // namespace Korvex
