/*
 * Shows one item and turns the gestures reported by UIInvDrag into its own start, move, end and
 * tap events. Two flags steer this: m_pulling marks a pull that listeners were told of, and
 * bClickListen mutes taps while any drag runs. The subscriptions last only while the entry is
 * enabled.
 */
#include "game/Constructor/UI/UIInventorySparePart.h"

#include "engine/UI/Canvas.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {
void UIInventorySparePart::OnCreate() {
    DragComp = Owner().Require<UIInvDrag>();
}

void UIInventorySparePart::OnEnable() {
    ToggleDragSubs(true);
}

void UIInventorySparePart::OnDisable() {
    // A list that closes under the finger never hears the release.
    if (m_pulling) OnPullEnd({});
    // A scroll cut short by the closing list would otherwise leave taps muted when the entry is
    // shown again.
    bClickListen = true;
    ToggleDragSubs(false);
}

void UIInventorySparePart::BeginPlay(std::shared_ptr<Item> UserItem, ScrollView* Scroll) {
    // Sets MyItem first, since the icon and the rarity are read from it.
    RefreshState(std::move(UserItem));
    InitIcon();
    Owner().Require<UIInvDrag>().BeginPlay(Scroll);
    if (const auto part = KorvexStatics::AsPart(MyItem)) SetRarityLabel(part->Rarity);
}

void UIInventorySparePart::RefreshState(std::shared_ptr<Item> UserItem) {
    MyItem = std::move(UserItem);
    RefreshAmount();
    RefreshNewLabel();
}

// At an amount of 0 the label reads "x0", the picture fades to UsedUpAlpha, and the next pull is
// refused. A pull already under way goes on.
void UIInventorySparePart::RefreshAmount() {
    bActive = MyItem->Amount > 0;
    AmountLabel->Value = fmt::format("x{}", MyItem->Amount);
    ItemImage->Owner().Require<CanvasGroup>().Alpha = bActive ? 1 : UsedUpAlpha;
}

void UIInventorySparePart::RefreshNewLabel() {
    if (NewLabel) NewLabel->SetActive(CGame::IsNewItem(MyItem));
}

void UIInventorySparePart::SetRarityLabel(ERarity Rar) {
    KorvexStatics::UIRarityColoring(Rar, m_rarityBorder, m_bg, RarityLabel);
}

void UIInventorySparePart::InitIcon() {
    KorvexStatics::LoadItemImage(*ItemImage, *MyItem);
}

void UIInventorySparePart::RemoveFromNewItem() {
    // The badge stands for the mark here, so an entry without a NewLabel leaves the game's mark
    // alone.
    if (!NewLabel || !NewLabel->ActiveSelf()) return;
    CGame::ToggleNewItem(false, MyItem);
    RefreshNewLabel();
}

void UIInventorySparePart::ClickAnim() {
    m_punch.Play(Owner(), PunchDuration);
}

// bActive is not asked, so a used-up part still reports its tap.
void UIInventorySparePart::OnPointerClick(const PointerEvent&) {
    if (!bClickListen) return;
    RemoveFromNewItem();
    EventOnClick(*this);
    ClickAnim();
}

void UIInventorySparePart::ToggleDragSubs(bool bSubs) {
    if (!DragComp) return;
    DragComp->Event_InvDrag_Begin.Toggle(bSubs, this, &UIInventorySparePart::OnPullBegin);
    DragComp->Event_InvDrag_OnDrag.Toggle(bSubs, this, &UIInventorySparePart::OnPullMove);
    DragComp->Event_InvDrag_End.Toggle(bSubs, this, &UIInventorySparePart::OnPullEnd);
    DragComp->Event_Scroll_OnStartDrag.Toggle(bSubs, this, &UIInventorySparePart::OnScrollBegin);
    DragComp->Event_Scroll_OnEndDrag.Toggle(bSubs, this, &UIInventorySparePart::OnScrollEnd);
}

void UIInventorySparePart::OnPullBegin(Vec2) {
    // Set before the check below, so that dragging a used-up part does not count as a tap either.
    bClickListen = false;
    // Fixed for the whole pull, so a later change of the amount cannot separate a start from its
    // end.
    m_pulling = bActive;
    if (!m_pulling) return;
    EventOnStartDrag(*this);
    RemoveFromNewItem();
}

void UIInventorySparePart::OnPullMove(Vec2 Position) {
    if (m_pulling) EventOnDrag(Position);
}

// The flag is cleared before the event is raised. If a listener disables this entry, OnDisable
// then finds no pull to end, and the end is reported only once.
void UIInventorySparePart::OnPullEnd(Vec2) {
    // Also when the drop has just used up the last copy: a pull that began always ends.
    if (std::exchange(m_pulling, false)) EventOnEndDrag(*this);
    bClickListen = true;
}

}  // namespace Korvex
