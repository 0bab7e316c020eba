#include "scenes/ItemView.h"

#include "scenes/Widgets.h"

namespace Korvex {

UIItemView& BuildItemView(Object& card) {
    auto& view = card.Sized(ItemViewSize).Add<UIItemView>();
    ui::Picture(card, "Card", "ui/card", {}, Color::Hex(0x6f83bd)).Stretch();
    view.m_bg = ui::Picture(card, "Tint", "ui/rounded", {}, Color::Clear).Stretch({6, 6, 6, 12}).Get<Image>();
    ui::Picture(card, "Glow", "ui/glow", {220, 220}, Color::White.WithAlpha(0.55f)).At(Anchor::Center, {0, 24});
    view.m_rarityBorder = ui::Picture(card, "Border", "ui/frame", {}, Color::Clear).Stretch({4, 4, 4, 8}).Get<Image>();
    view.ItemIcon = ui::Picture(card, "Icon", {}, {200, 200}).At(Anchor::Center, {0, 24}).Get<Image>();

    view.RarityLabel =
        ui::Label(card, "Rarity", theme::Small.Sized(30), "", {196, 44}).At(Anchor::Bottom, {0, 46}).Get<Text>();
    view.RarityLabel->Wrap = false;

    view.amountBG = ui::Badge(card, "Amount").SetLocalScale(1.15f);
    view.AmountLabel = view.amountBG->GetInChildren<Text>();

    Object& star =
        ui::Picture(card, "New", "ui/badge_new", {104, 104}).At(Anchor::TopLeft, {16, -14}).SetLocalRotation(14);
    ui::Label(star, "Label", theme::Small, "SID_NEW", {76, 40}).Require<Text>().Wrap = false;
    view.NewLabelObject = star;
    return view;
}

}  // namespace Korvex
