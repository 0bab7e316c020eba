/*
 * Draws a part on a pooled widget and passes on the drags and taps of its UIDragNDrop with itself
 * as the argument. Take is the way in: it resets what an earlier use may have left and then calls
 * BeginPlay. Landing on a slot also writes the cell into the part's record, so the widget changes
 * data as well as the picture.
 */
#include "game/Constructor/UI/UISparePart.h"

#include "framework/ObjectPool/TheObjectPool.h"
#include "game/Constructor/UI/UISparePartSlot.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {
UISparePart* UISparePart::Take(FCar::PartPtr Part, Object& Parent) {
    Object* taken = Part ? TheObjectPool::Get(PoolTag, false) : nullptr;
    if (!taken) return nullptr;
    // A tween left from the widget's last use would go on changing the scale that is set to 1
    // below.
    Tweens::Kill(taken);
    taken->SetParent(&Parent, Keep::LocalPose);
    auto& widget = taken->SetLocalScale(1).Require<UISparePart>();
    widget.BeginPlay(std::move(Part));
    return &widget;
}

void UISparePart::OnCreate() {
    DNDComp = Owner().Require<UIDragNDrop>();
}

void UISparePart::BeginPlay(FCar::PartPtr MyPartToSet) {
    MyPart = std::move(MyPartToSet);
    if (!MyPart) return;
    Owner().SetLocalRotation(MyPart->Rotation);
    if (!Img) return;
    // The mirroring sits on the image's own object because ScaleTo drives the owner's scale, and
    // would wipe out a -1 there.
    Img->Owner().SetLocalScale({MyPart->bFlipHorizontally ? -1.f : 1.f, 1});
    KorvexStatics::LoadItemImage(*Img, *KorvexStatics::AsItem(MyPart));
}

// Needs a part to be set. The pointer blocking that OnStartDrag switched off is not restored here.
void UISparePart::OnDropToSlot(const UISparePartSlot& Slot, Object& Parent) {
    Owner().SetParent(&Parent);
    Owner().SetPosition(Slot.Owner().Position());
    MyPart->Slot = Slot.SlotIndex;
    RefreshScale();
}

void UISparePart::OnStartDrag() {
    ToggleRaycastBlock(false);
    ScaleUp();
}

void UISparePart::OnDrag(Vec2 DragPos) {
    Owner().SetPosition(DragPos);
}

void UISparePart::ScaleUp() {
    ScaleTo(DragScale);
}

void UISparePart::RefreshScale() {
    ScaleTo(1);
}

void UISparePart::ScaleTo(float Scale) {
    // Ends the running tween first, so that a quick drop does not leave growing and shrinking to
    // compete.
    Tweens::Kill(&Owner());
    Tweens::Scale(Owner(), Scale, DragScaleDuration);
}

void UISparePart::ToggleRaycastBlock(bool bEnable) {
    DNDComp->MyCanvasGroup->BlocksPointer = bEnable;
}

void UISparePart::SetTintColor(Color NewTintColor) {
    if (Img) Img->Tint = NewTintColor;
}

void UISparePart::ClickAnim() {
    m_punch.Play(Owner(), PunchDuration);
}

// This widget must have a part. With this one at (3, 2) and the other at (1, 1), 2 - 5 = -3 is
// clamped to -1, so this one sorts first. Cells on one diagonal, such as (2, 1) and (1, 2),
// compare equal.
int UISparePart::CompareTo(const UISparePart* Other) const {
    if (!Other || !Other->MyPart) return -1;
    const auto diagonal = [](const FSparePart& part) { return part.Slot.x + part.Slot.y; };
    return std::clamp(diagonal(*Other->MyPart) - diagonal(*MyPart), -1, 1);
}

void UISparePart::ToggleDragSubs(bool bSubs) {
    if (!DNDComp) return;
    DNDComp->EventOnStartDrag.Toggle(bSubs, this, &UISparePart::DND_EventOnStartDrag);
    DNDComp->EventOnEndDrag.Toggle(bSubs, this, &UISparePart::DND_EventOnEndDrag);
    DNDComp->EventOnClick.Toggle(bSubs, this, &UISparePart::DND_EventOnClick);
}

void UISparePart::DND_EventOnStartDrag(UIDragNDrop&) {
    EventStartDrag(*this);
    ScaleUp();
}

void UISparePart::DND_EventOnEndDrag(UIDragNDrop&) {
    EventEndDrag(*this);
    // If a listener has just returned the widget to the pool, Take ends this tween at the next
    // use.
    RefreshScale();
}

void UISparePart::DND_EventOnClick(UIDragNDrop&) {
    EventOnClick(*this);
    ClickAnim();
}

}  // namespace Korvex
