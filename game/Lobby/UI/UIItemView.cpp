/*
 * Fills the widgets of one item view from an `Item`. Amount and icon are set for every item, the
 * rarity colours only for one that `AsPart` recognises.
 */
#include "game/Lobby/UI/UIItemView.h"

#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

void UIItemView::BeginPlay(const Item& I, bool a_newLabel) {
    InitImage(I);
    InitAmount(I);
    if (const auto part = KorvexStatics::AsPart(I)) SetRarity(part->Rarity);
    if (NewLabelObject) NewLabelObject->SetActive(a_newLabel || CGame::IsNewItem(I));
}

void UIItemView::InitImage(const Item& I) {
    ImageLoadingHandle = KorvexStatics::LoadItemImage(*ItemIcon, I);
}

void UIItemView::InitAmount(const Item& I) {
    AmountLabel->Value = std::to_string(I.Amount);
    // An amount of 1 goes without its background; 2 and more show it.
    amountBG->SetActive(I.Amount > 1);
}

void UIItemView::SetRarity(FSparePart::ERarity Rarity) {
    KorvexStatics::UIRarityColoring(Rarity, m_rarityBorder, m_bg, RarityLabel);
}

}  // namespace Korvex
