#pragma once

#include "engine/UI/Button.h"
#include "framework/UI/UIShowHideElement.h"
#include "game/Constructor/UI/UIInventory.h"
#include "game/Constructor/UI/UISparePart.h"
#include "game/SurpriseBox/SurpriseCube.h"
#include "game/SurpriseBox/UI/UISurpriseCubeDropSlot.h"

namespace Korvex {

/// The forge's screen. A part goes in by a tap on its list entry or a drag onto the drop zone, and comes out by a tap
/// or a drag out of the zone. Gestures only ask the model; the widgets in the slots follow its events.
/// Its object needs a `CanvasGroup`.
class UISurpriseCube : public Component {
public:
    std::vector<Ref<Object>> ItemsSlots;  // the parents of the slots' widgets
    Ref<Object> TempForDraggable;         // the parent of the widget under the finger
    Ref<UISurpriseCubeDropSlot> DropSlot;
    Ref<UIInventory> Inventory;
    Ref<Button> GenerateButton;
    Color GenerateButtonEnabledColor, GenerateButtonDisabledColor;
    std::vector<Ref<UIShowHideElement>> ShoHide;
    float HideSeconds = 0.3f;
    float PunchStrength = 0.35f, PunchSeconds = 0.5f;  // of a part that lands in a slot

    void BeginPlay();
    void EndPlay();
    /// Hiding gives every part in the cube back to the list at once, and deactivates the screen a moment later.
    Task Toggle(bool bShow);

private:
    /// Bounces, and ends at that scale whatever it was doing before.
    void Punch(UISparePart& part, float restScale) const;
    void InitInventory();
    void ToggleCubeSubs(bool bSubs);
    void ToggleInventorySubs(bool bSubs);
    void RefreshListEntry(Maybe<Item> Changed);
    void UpdateButtonState();

    void SCubeOnEventOnSlotItemAdded(const Item& I, int SlotIndex);
    void SCubeOnEventOnSlotItemRemoved(const std::optional<Item>& I, int SlotIndex);
    void Inv_EventOnItemChanged(const Item& Current, int Delta, bool bInstant);

    void OnInvOnClick(UIInventorySparePart& Entry);
    void InventoryOnEventStartDrag(UIInventorySparePart& Entry);
    void InventoryOnEventDragging(Vec2 Position);
    void InventoryOnEventEndDrag(UIInventorySparePart& Entry);
    void DropSlotOnEventOnDrop(UISurpriseCubeDropSlot& Zone);
    void EquipedPart_EventOnStartDrag(UISparePart& Part);
    void EquipedPart_EventOnEndDrag(UISparePart& Part);
    void EquipedPart_EventOnClick(UISparePart& Part);

    void InitCurrentDraggable(Maybe<Item> I);
    void InitSlotVisual(Maybe<Item> I, int SlotIndex);
    /// The carried widget, or else a new one.
    UISparePart* GetUISparePartObject(const Item& I);
    /// Stands a widget in the slot that its record's `Slot.x` names.
    void Seat(UISparePart& Part);
    void ClearSlot(int SlotIndex);
    void ReturnToPool(UISparePart& Part);
    /// Ends a gesture: a part that still hangs under the finger goes back to the list.
    void ClearTempDraggables();

    bool IsInCube(const UISparePart* Part) const;
    void ToggleEquipedPart(UISparePart* Part, bool bSubs);
    void ToggleEuipedPartsRaycast(bool bOn);

    Ref<SurpriseCube> SCube;
    std::vector<Ref<UISparePart>> EquipedParts;  // the slots' widgets, also while one is carried
    Ref<UISparePart> CurrentDraggable;
    int m_toggles = 0;
};

}  // namespace Korvex
