#pragma once

#include "framework/UI/GeneralHelpers/ClickListener.h"
#include "framework/UI/UIShowHideElement.h"
#include "game/Constructor/PartGrid.h"
#include "game/Constructor/UI/UIConstructorGrid.h"
#include "game/Constructor/UI/UIDisconnectedPartController.h"
#include "game/Constructor/UI/UIInventory.h"

namespace Korvex {

class UISparePartInfoPanels;

/// The builder's screen. It always shows the player's car; in construction mode it turns gestures into edits, and
/// reports them to `Constructor` by its three events.
///
/// A widget that is carried or displaced hangs under the descendant "TempDraggableIsHere". Whatever still hangs there
/// when a gesture ends goes back: the car's pilot to its cell, and any other to the list.
class UIConstructor : public Component {
public:
    using OnUISparePartEvent = Event<UISparePart&>;

    /// A displaced part is taken off before the one that displaced it is equipped.
    OnUISparePartEvent Event_UISparePart_Equiped, Event_UISparePart_UNEquiped, Event_UISparePart_Rotated;

    Ref<Object> ShadowImage;       // one cell wide at scale 1
    float ShadowFlatness = 0.35f;  // its y scale
    float ShadowDrop = 0;          // pixels below the middle of the lowest part
    Ref<Object> DragToEquipHint;
    Ref<ClickListener> ClickListen;                       // over the car in the lobby
    std::vector<Ref<UIShowHideElement>> ShowHideElemets;  // what only construction mode shows
    Ref<Image> BackgroundImage;
    float BackgroundFadeSeconds = 0.5f;
    Vec2 EquipedPartScales{1, 1};  // x in construction mode, y in the lobby
    float PartsScaleSeconds = 0.25f;
    Color ConnectedTint = Color::White, DisconnectedTint = Color::Black;  // of a part, by whether it joins the pilot
    Ref<Object> NewPartsLabelParent;
    Ref<Text> NewPartsAmountText;
    Ref<Object> SparePartParent;  // holds the car's widgets
    Ref<UISparePartInfoPanels> InfoPanels;

    // Found among its children by `BeginPlay`.
    Ref<UIConstructorGrid> UIGrid;
    Ref<UIInventory> UIInv;

    void BeginPlay(const PartGrid& Grid, const UIInventory::Items& UserItems);
    void EndPlay();

    /// Switches between construction mode and the lobby's view.
    void Toggle(bool bShow);
    bool InConstructionMode() const { return m_constructing; }

    /// Takes off every part but the pilot.
    void Clear();
    /// The column or row at that edge has to be free.
    void MoveAllParts(const PartGrid& Grid, ESide MoveDirection);
    /// A part that connects on all sides, or on none, never turns.
    void SetPartRotation(UISparePart& Part, float Angle);
    void TogglePartDisconnectionIndication(int x, int y, bool bConnected);

    void ToggleNewPartsLabel();
    void RefreshInvItem(const std::shared_ptr<Item>& I);
    void RefreshInv(const UIInventory::Items& UserItems);

private:
    void UIGridInitialization(const PartGrid& Grid);
    void UIInvInitialization(const UIInventory::Items& UserItems);
    void ToggleGridSubs(bool bSubs);
    void ToggleInvSubs(bool bSubs);

    void UIGrid_EventOnDrop(UISparePartSlot& Slot);
    void UIGrid_EventOnPointerEnter(UISparePartSlot& Slot);
    void UIGrid_EventOnPointerExit(UISparePartSlot& Slot);
    void EquipedPart_EventOnStartDrag(UISparePart& Part);
    void EquipedPart_EventOnEndDrag(UISparePart& Part);
    void EquipedPart_EventOnClick(UISparePart& Part);
    void UIInv_EventStartDrag(UIInventorySparePart& Entry);
    void UIInv_EventDragging(Vec2 Position);
    void UIInv_EventEndDrag(UIInventorySparePart& Entry);
    void UIInv_EventOnClick(UIInventorySparePart& Entry);
    void ClickListen_EventOnClick();

    void InitNewDraggable(FCar::PartPtr Part);
    void Carry(UISparePart* Part);
    void EndGesture();
    void ClearTempDraggables();
    bool IsOnTheCar(const UISparePart& Part) const;
    void ToggleEquipedPart(UISparePart& Part, bool bSubs);
    void ToggleEquipedPartsRaycastBlock(bool bEnable);
    void Mark(UISparePart& Part, bool bConnected);

    /// By that many degrees clockwise.
    void RotatePart(UISparePart& Part, float Angle);
    void ShiftPart(Vec2Int Cell, Vec2Int Step);
    void MovePartToANewSlot(UISparePartSlot* From, UISparePartSlot* To);

    void DragHintRoutine();
    void SortSiblingAndScaleEquipedParts(float Scale);
    void AdjustShadowImageUnderTheCar(bool bEnable);

    Ref<UIDisconnectedPartController> UIDiscPartInd;
    Ref<Object> TempDraggableIsHere;
    std::vector<Ref<UISparePart>> EquipedParts;  // one that was picked up stays here until it is returned
    Ref<UISparePart> CurrentDraggablePart;
    Ref<UISparePartSlot> m_hoveredSlot;
    bool m_constructing = false;
};

}  // namespace Korvex
