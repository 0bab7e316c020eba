/*
 * Stacks the layers of an item card from back to front and hands those that change with the item
 * to UIItemView. The rarity label and the "New" tag are functions of their own, so that other
 * cards can use them.
 */
#include "scenes/ItemView.h"

#include "scenes/Widgets.h"

namespace Korvex {

// The card is sized first, because BuildRarityLabel reads its width: 230 - 16 makes a plate of
// 214.
UIItemView& BuildItemView(Object& card) {
    auto& view = card.Sized(ItemViewSize).Add<UIItemView>();
    ui::Picture(card, "Card", "ui/card", {}, Color::Hex(0x6f83bd)).Stretch();
    // The tint and the border start out clear, so a card without an item shows neither.
    view.m_bg = ui::Picture(card, "Tint", "ui/rounded", {}, Color::Clear).Stretch({6, 6, 6, 12}).Get<Image>();
    ui::Picture(card, "Glow", "ui/glow", {220, 220}, Color::White.WithAlpha(0.55f)).At(Anchor::Center, {0, 28});
    view.RarityLabel = BuildRarityLabel(card, 60);
    view.m_rarityBorder = ui::Picture(card, "Border", "ui/frame", {}, Color::Clear).Stretch({4, 4, 4, 8}).Get<Image>();
    view.ItemIcon = ui::Picture(card, "Icon", {}, {196, 196}).At(Anchor::Center, {0, 32}).Get<Image>();

    view.amountBG = ui::Badge(card, "Amount").SetLocalScale(1.15f);
    view.AmountLabel = view.amountBG->GetInChildren<Text>();
    view.NewLabelObject = BuildNewTag(card);
    return view;
}

// The card must have its size by now. The text stays on one line, whatever the name's length.
Text& BuildRarityLabel(Object& card, float height) {
    Object& plate = ui::Picture(card, "Plate", "ui/rounded", {card.Size().x - 16, height}, theme::Night);
    plate.Pivoted(Anchor::Bottom).At(Anchor::Bottom, {0, 12}).Require<Image>().PictureScale = 0.6f;
    Object& label = ui::Label(plate, "Rarity", theme::Body.Sized(32), "").Stretch({10, 2, 10, 6});
    label.Require<Text>().Wrap = false;
    return label.Require<Text>();
}

Object& BuildNewTag(Object& card) {
    Object& tag = ui::Picture(card, "New", "ui/badge_new").At(Anchor::TopLeft, {54, -18}).SetLocalRotation(8);
    ui::Label(tag, "Label", theme::Small, "SID_NEW").Stretch({12, 6, 20, 8}).Require<Text>().Wrap = false;
    return tag;
}

}  // namespace Korvex
