/*
 * Mirrors the cube's slots with draggable widgets and turns taps and drags into calls on the
 * model. The model's events come back here to seat the matching widget or return it to the pool,
 * and to refresh the list entry. EquipedParts holds the widgets of the slots, and CurrentDraggable
 * the carried one, which may be one of them. A gesture ends in ClearTempDraggables, which disposes
 * of whatever still hangs under TempForDraggable. BeginPlay has to follow the model's own, because
 * it reads the model's store.
 */
#include "game/SurpriseBox/UI/UISurpriseCube.h"

#include "framework/General/Audio/Audio.h"
#include "framework/Utils/ExtensionMethods.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/LobbyGameMode.h"

namespace Korvex {

void UISurpriseCube::Punch(UISparePart& part, float restScale) const {
    // The old tween has to be killed before the scale is set, or it would go on changing it.
    Tweens::Kill(&part.Owner());
    Tweens::PunchScale(part.Owner().SetLocalScale(restScale), PunchStrength, PunchSeconds, 1, 1);
}

void UISurpriseCube::BeginPlay() {
    Start(Toggle(false));
    SCube = LobbyGameMode::I().SCube;
    if (!SCube) return;
    ToggleCubeSubs(true);
    InitInventory();
    // The button calls the model directly, and the screen learns which parts were used up through
    // the slot events.
    GenerateButton->Clicked.Toggle(true, SCube.Get(), &SurpriseCube::OnGenerateClick);
    UpdateButtonState();
}

void UISurpriseCube::EndPlay() {
    if (SCube) ToggleCubeSubs(false);
    Inventory->EndPlay();
    ToggleInventorySubs(false);
    // Walks over a copy, because ToggleEquipedPart erases from EquipedParts.
    for (UISparePart* part : std::vector(EquipedParts)) ToggleEquipedPart(part, false);
}

Task UISurpriseCube::Toggle(bool bShow) {
    // Each call takes a number, and only the latest may set the active state. If hide number 1 is
    // followed by show number 2 during the wait, it finds 2 in m_toggles and leaves the screen on.
    const int toggle = ++m_toggles;
    if (SCube && bShow) {
        Inventory->Refresh(KorvexStatics::AllSpareParts(SCube->UnequippedItems));
    } else if (SCube) {
        for (int slot = 0; slot < SurpriseCube::CubeItemsLimit; ++slot) SCube->RemoveItem(slot);
    }

    // A part that was put in while the screen leaves would stay inside.
    Owner().Require<CanvasGroup>().BlocksPointer = bShow;
    for (UIShowHideElement* element : ShoHide) bShow ? element->Show(false) : element->Hide(false);

    // The wait gives the elements time to hide before the object that holds them is deactivated.
    if (!bShow) co_await Seconds(HideSeconds);
    if (toggle == m_toggles) Owner().SetActive(bShow);
}

void UISurpriseCube::InitInventory() {
    Inventory->BeginPlay(KorvexStatics::AllSpareParts(SCube->UnequippedItems));
    ToggleInventorySubs(true);
}

void UISurpriseCube::ToggleCubeSubs(bool bSubs) {
    SCube->EventOnSlotItemAdded.Toggle(bSubs, this, &UISurpriseCube::SCubeOnEventOnSlotItemAdded);
    SCube->EventOnSlotItemRemoved.Toggle(bSubs, this, &UISurpriseCube::SCubeOnEventOnSlotItemRemoved);
}

void UISurpriseCube::ToggleInventorySubs(bool bSubs) {
    Inventory->EventOnClick.Toggle(bSubs, this, &UISurpriseCube::OnInvOnClick);
    Inventory->EventStartDrag.Toggle(bSubs, this, &UISurpriseCube::InventoryOnEventStartDrag);
    Inventory->EventDragging.Toggle(bSubs, this, &UISurpriseCube::InventoryOnEventDragging);
    Inventory->EventEndDrag.Toggle(bSubs, this, &UISurpriseCube::InventoryOnEventEndDrag);
    DropSlot->EventOnDrop.Toggle(bSubs, this, &UISurpriseCube::DropSlotOnEventOnDrop);
    if (!CGame::Exist()) return;
    // The builder subscribed earlier, so its store is up to date when this hears of a change.
    CGame::I().MyUser->Data->Inv->EventOnItemChanged.Toggle(bSubs, this, &UISurpriseCube::Inv_EventOnItemChanged);
}

void UISurpriseCube::RefreshListEntry(Maybe<Item> Changed) {
    // Looks the part up in the store, because the list shows what is left there and not the item
    // that an event carried. No item, as for a slot that was empty already, changes nothing.
    if (Changed) Inventory->RefreshItem(SCube->UnequippedItems->Get(Changed));
}

void UISurpriseCube::UpdateButtonState() {
    // Counts widgets and not the model's slots, so a part that is being carried out still counts
    // until its gesture ends.
    const bool usable = std::ssize(EquipedParts) >= SurpriseCube::CubeItemsLimit;
    GenerateButton->Interactable = usable;
    GenerateButton->Owner().Require<Image>().Tint = usable ? GenerateButtonEnabledColor : GenerateButtonDisabledColor;
}

// What the model reports

void UISurpriseCube::SCubeOnEventOnSlotItemAdded(const Item& I, int SlotIndex) {
    InitSlotVisual(I, SlotIndex);
    RefreshListEntry(I);
}

void UISurpriseCube::SCubeOnEventOnSlotItemRemoved(const std::optional<Item>& I, int SlotIndex) {
    RefreshListEntry(I);
    ClearSlot(SlotIndex);
}

void UISurpriseCube::Inv_EventOnItemChanged(const Item& Current, int, bool) {
    RefreshListEntry(Current);
}

// Gestures

void UISurpriseCube::OnInvOnClick(UIInventorySparePart& Entry) {
    // PutItem doesn't check the amount, so a tap on an entry with none left has to be stopped
    // here.
    if (Entry.MyItem->Amount > 0) SCube->PutItem(Entry.MyItem);
}

void UISurpriseCube::InventoryOnEventStartDrag(UIInventorySparePart& Entry) {
    InitCurrentDraggable(Entry.MyItem);
}

void UISurpriseCube::InventoryOnEventDragging(Vec2 Position) {
    if (CurrentDraggable) CurrentDraggable->OnDrag(Position);
}

void UISurpriseCube::InventoryOnEventEndDrag(UIInventorySparePart&) {
    ClearTempDraggables();
}

void UISurpriseCube::DropSlotOnEventOnDrop(UISurpriseCubeDropSlot&) {
    // The drop has to be handled before the end of the drag, since ClearTempDraggables forgets the
    // carried widget. Both branches move the widget from TempForDraggable to a slot when they
    // succeed, so the clean-up no longer finds it there.
    if (IsInCube(CurrentDraggable)) {
        Seat(*CurrentDraggable);  // it never left its slot, so putting it in would make a copy
    } else if (CurrentDraggable) {
        SCube->PutItem(KorvexStatics::AsItem(CurrentDraggable->MyPart));
    }
}

void UISurpriseCube::EquipedPart_EventOnStartDrag(UISparePart& Part) {
    // The part stays in the model's slot and in EquipedParts while it is carried; only the
    // widget's parent changes. Whether it leaves the cube is decided when the drag ends.
    CurrentDraggable = Part;
    Part.Owner().SetParent(TempForDraggable);
    ToggleEuipedPartsRaycast(false);
}

void UISurpriseCube::EquipedPart_EventOnEndDrag(UISparePart&) {
    ClearTempDraggables();
}

void UISurpriseCube::EquipedPart_EventOnClick(UISparePart& Part) {
    SCube->RemoveItem(Part.MyPart->Slot.x);
}

// Widgets

void UISurpriseCube::InitCurrentDraggable(Maybe<Item> I) {
    ToggleEuipedPartsRaycast(false);
    CurrentDraggable = UISparePart::Take(KorvexStatics::AsPart(I), *TempForDraggable);
    if (!CurrentDraggable) return;
    CurrentDraggable->OnStartDrag();
    Punch(*CurrentDraggable, CurrentDraggable->DragScale);
}

void UISurpriseCube::InitSlotVisual(Maybe<Item> I, int SlotIndex) {
    if (!I || !ExtensionMethods::GetSafe(ItemsSlots, SlotIndex)) return;
    UISparePart* part = GetUISparePartObject(*I);
    if (!part) return;

    // Clears the slot before the new widget is seated, because ClearSlot returns every widget that
    // it finds under the slot.
    ClearSlot(SlotIndex);
    // The record's x serves as the slot's index. Seat, a tap and ClearTempDraggables read it back
    // to find the slot.
    part->MyPart->Slot.x = SlotIndex;
    ToggleEquipedPart(part, true);
    Seat(*part);
    // Has to come after Seat. Until then the widget hangs under TempForDraggable and is already
    // listed in EquipedParts, so the clean-up would take the part straight out of the cube again.
    ClearTempDraggables();
}

UISparePart* UISurpriseCube::GetUISparePartObject(const Item& I) {
    if (!CurrentDraggable) return UISparePart::Take(KorvexStatics::AsPart(I), *TempForDraggable);
    // A drop hands over the carried widget, so no second one is made for the same part. An event
    // for a different part gets none, and InitSlotVisual then leaves the slot's widgets as they
    // are.
    if (KorvexStatics::AsItem(CurrentDraggable->MyPart) == I) return CurrentDraggable;
    LogError("Something wrong here!");
    return nullptr;
}

void UISurpriseCube::Seat(UISparePart& Part) {
    Part.Owner().SetParent(ItemsSlots[Part.MyPart->Slot.x], Keep::LocalPose);
    Part.Owner().SetLocalPosition({});
    Punch(Part, 1);
    Audio::Play("Pop");
}

void UISurpriseCube::ClearSlot(int SlotIndex) {
    const Object* place = ExtensionMethods::GetSafe(ItemsSlots, SlotIndex);
    if (!place) return;
    for (UISparePart* part : place->GetAllInChildren<UISparePart>()) ReturnToPool(*part);
}

void UISurpriseCube::ReturnToPool(UISparePart& Part) {
    // The test comes first, because the next call drops the widget from the list that IsInCube
    // searches. That call also ends the subscriptions, so a reused widget doesn't report here.
    if (IsInCube(&Part)) Audio::Play("Whoosh");
    ToggleEquipedPart(&Part, false);
    ExtensionMethods::CustomDestroy(&Part.Owner());
}

void UISurpriseCube::ClearTempDraggables() {
    for (UISparePart* part : TempForDraggable->GetAllInChildren<UISparePart>()) {
        // For a part dragged from slot 1 and let go outside the zone, RemoveItem(1) puts it back
        // in the store. Its event makes ClearSlot look only under the slot, where the carried
        // widget no longer is, so the widget is returned separately below.
        if (IsInCube(part)) SCube->RemoveItem(part->MyPart->Slot.x);
        ReturnToPool(*part);
    }
    CurrentDraggable = nullptr;
    ToggleEuipedPartsRaycast(true);
}

bool UISurpriseCube::IsInCube(const UISparePart* Part) const {
    return Part && std::ranges::count(EquipedParts, Part, &Ref<UISparePart>::Get) > 0;
}

void UISurpriseCube::ToggleEquipedPart(UISparePart* Part, bool bSubs) {
    if (!Part) return;
    if (!bSubs) {
        std::erase(EquipedParts, Part);
    } else if (IsInCube(Part)) {
        Log::Warning("Already contains part!");
    } else {
        EquipedParts.emplace_back(Part);
    }
    Part->EventStartDrag.Toggle(bSubs, this, &UISurpriseCube::EquipedPart_EventOnStartDrag);
    Part->EventEndDrag.Toggle(bSubs, this, &UISurpriseCube::EquipedPart_EventOnEndDrag);
    Part->EventOnClick.Toggle(bSubs, this, &UISurpriseCube::EquipedPart_EventOnClick);
    UpdateButtonState();
}

void UISurpriseCube::ToggleEuipedPartsRaycast(bool bOn) {
    for (UISparePart* part : EquipedParts) part->ToggleRaycastBlock(bOn);
}

}  // namespace Korvex
