/*
 * Turns drags, drops and taps into changes of the widgets that show the car, and announces them by
 * events. A gesture hangs a widget under `TempDraggableIsHere`, then either drops it on a slot or
 * leaves it to `ClearTempDraggables`, which sends it home or back to the pool. Drawing the saved
 * car, shifting it and clearing it run through these same steps without a pointer.
 * `CurrentDraggablePart` says what is carried and `EquipedParts` which widgets belong to the car;
 * `m_constructing` decides whether those can block the pointer.
 */
#include "game/Constructor/UI/UIConstructor.h"

#include "framework/General/Audio/Audio.h"
#include "framework/Utils/ExtensionMethods.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UISparePartInfoPanels.h"

namespace Korvex {
namespace {

constexpr float TapTurn = -90;  // degrees clockwise
constexpr int CombatsWithDragHint = 5;

bool IsPilot(const UISparePart* Part) {
    return Part && Part->MyPart && Part->MyPart->MyType == EType::PILOT;
}

}  // namespace

// Starting and ending

void UIConstructor::BeginPlay(const PartGrid& Grid, const UIInventory::Items& UserItems) {
    UIGrid = Owner().GetInChildren<UIConstructorGrid>();
    UIInv = Owner().GetInChildren<UIInventory>();
    UIDiscPartInd = Owner().Get<UIDisconnectedPartController>();
    // Found before the grid is drawn, because `InitNewDraggable` yields no widget without it.
    TempDraggableIsHere = Owner().Find("TempDraggableIsHere");
    if (UIGrid && UIInv) {
        UIGridInitialization(Grid);
        UIInvInitialization(UserItems);
    } else {
        LogError("Something totally wrong here!");
    }
    ClickListen->EventOnClick.Subscribe(this, &UIConstructor::ClickListen_EventOnClick);
    ToggleNewPartsLabel();
}

void UIConstructor::EndPlay() {
    if (UIGrid && UIInv) {
        UIGrid->EndPlay();
        ToggleGridSubs(false);
        UIInv->EndPlay();
        ToggleInvSubs(false);
    }
    if (ClickListen) ClickListen->EventOnClick.Unsubscribe(this);
}

void UIConstructor::UIGridInitialization(const PartGrid& Grid) {
    const Vec2Int size = SizeOf(Grid);
    UIGrid->BeginPlay(size.x, size.y);
    ToggleGridSubs(true);
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            UISparePartSlot* slot = UIGrid->GetSlot(x, y);
            if (!Grid[x][y] || !slot) continue;
            // Each saved part is carried and dropped as if by hand, which leaves its widget
            // subscribed and in `EquipedParts`.
            InitNewDraggable(Grid[x][y]);
            UIGrid_EventOnDrop(*slot);
        }
    }
}

void UIConstructor::UIInvInitialization(const UIInventory::Items& UserItems) {
    UIInv->BeginPlay(UserItems);
    ToggleInvSubs(true);
}

void UIConstructor::ToggleGridSubs(bool bSubs) {
    UIGrid->EventOnDrop.Toggle(bSubs, this, &UIConstructor::UIGrid_EventOnDrop);
    UIGrid->EventOnPointerEnter.Toggle(bSubs, this, &UIConstructor::UIGrid_EventOnPointerEnter);
    UIGrid->EventOnPointerExit.Toggle(bSubs, this, &UIConstructor::UIGrid_EventOnPointerExit);
}

void UIConstructor::ToggleInvSubs(bool bSubs) {
    UIInv->EventStartDrag.Toggle(bSubs, this, &UIConstructor::UIInv_EventStartDrag);
    UIInv->EventDragging.Toggle(bSubs, this, &UIConstructor::UIInv_EventDragging);
    UIInv->EventEndDrag.Toggle(bSubs, this, &UIConstructor::UIInv_EventEndDrag);
    UIInv->EventOnClick.Toggle(bSubs, this, &UIConstructor::UIInv_EventOnClick);
}

// Carrying a part

void UIConstructor::InitNewDraggable(FCar::PartPtr Part) {
    Carry(TempDraggableIsHere ? UISparePart::Take(std::move(Part), *TempDraggableIsHere) : nullptr);
    if (CurrentDraggablePart) CurrentDraggablePart->OnStartDrag();
}

void UIConstructor::Carry(UISparePart* Part) {
    CurrentDraggablePart = Part;
    // Keeps the highlight right when a part is picked up or let go while the pointer rests on a
    // slot.
    if (m_hoveredSlot) m_hoveredSlot->ToggleSelection(Part != nullptr);
}

void UIConstructor::UIInv_EventStartDrag(UIInventorySparePart& Entry) {
    InitNewDraggable(KorvexStatics::AsPart(Entry.MyItem));
    // The car's widgets would otherwise catch the pointer before the slots under them, and a drop
    // there would go unheard.
    if (CurrentDraggablePart) ToggleEquipedPartsRaycastBlock(false);
}

void UIConstructor::UIInv_EventDragging(Vec2 Position) {
    if (CurrentDraggablePart) CurrentDraggablePart->OnDrag(Position);
}

void UIConstructor::UIInv_EventEndDrag(UIInventorySparePart&) {
    EndGesture();
}

// The widget stays in `EquipedParts`, by which `ClearTempDraggables` tells the car's pilot from
// one out of the list. `MyPart->Slot` still has to name the old cell when the event is raised, for
// the model empties the cell it names.
void UIConstructor::EquipedPart_EventOnStartDrag(UISparePart& Part) {
    Carry(&Part);
    Part.Owner().SetParent(TempDraggableIsHere);
    if (UISparePartSlot* slot = std::exchange(Part.MySlot, nullptr)) slot->Unequip(&Part);
    Mark(Part, true);
    Event_UISparePart_UNEquiped(Part);
    ToggleEquipedPartsRaycastBlock(false);
}

void UIConstructor::EquipedPart_EventOnEndDrag(UISparePart&) {
    EndGesture();
}

void UIConstructor::UIGrid_EventOnPointerEnter(UISparePartSlot& Slot) {
    // Remembered even with nothing carried, so that `Carry` can light the slot once a part is
    // picked up over it.
    m_hoveredSlot = Slot;
    if (CurrentDraggablePart) Slot.ToggleSelection(true);
}

void UIConstructor::UIGrid_EventOnPointerExit(UISparePartSlot& Slot) {
    // If the next slot's enter comes before this exit, the newer slot has to stay.
    if (m_hoveredSlot == &Slot) m_hoveredSlot = nullptr;
    Slot.ToggleSelection(false);
}

void UIConstructor::UIGrid_EventOnDrop(UISparePartSlot& Slot) {
    // The pilot's cell takes no drop; the carried part is then left to `ClearTempDraggables`.
    if (UISparePart* carried = CurrentDraggablePart; carried && !IsPilot(Slot.EquipedPart)) {
        UISparePart* previous = Slot.EquipMe(*SparePartParent, carried);
        ToggleEquipedPart(*carried, true);
        Carry(nullptr);
        if (previous) {
            previous->Owner().SetParent(TempDraggableIsHere);
            // Raised before the carried part's event: the other way round, `Equip` would already
            // have taken the displaced part off, and this would count it into the list twice.
            Event_UISparePart_UNEquiped(*previous);
        }
        if (DragToEquipHint) DragToEquipHint->SetActive(false);
        Event_UISparePart_Equiped(*carried);
    }
    ClearTempDraggables();
    ToggleEquipedPartsRaycastBlock(true);
}

// A drop has to reach `UIGrid_EventOnDrop` before this runs, or the part would be treated as let
// go outside the grid.
void UIConstructor::EndGesture() {
    ClearTempDraggables();
    Carry(nullptr);
}

void UIConstructor::ClearTempDraggables() {
    if (!TempDraggableIsHere || TempDraggableIsHere->ChildCount() == 0) return;
    for (Object* hanging : TempDraggableIsHere->Children()) {
        if (hanging->Parent() != TempDraggableIsHere) continue;  // the pilot's drop has cleared it already
        auto& widget = hanging->Require<UISparePart>();
        UISparePartSlot* home = UIGrid->GetSlot(widget.MyPart->Slot.x, widget.MyPart->Slot.y);
        // Only a pilot that came off the car goes home, by a drop that calls this method again. A
        // pilot dragged out of the list, or one whose cell has been filled, is returned like other
        // parts.
        if (IsPilot(&widget) && IsOnTheCar(widget) && home && !home->EquipedPart) {
            Carry(&widget);
            UIGrid_EventOnDrop(*home);
        } else {
            if (CurrentDraggablePart == &widget) Carry(nullptr);  // in the pool it hears no end of its drag
            // No event is needed: a part from the car was counted back into the list when it was
            // picked up or displaced, and one dragged from the list never left the count.
            // Unsubscribing and resetting the tint keep a pooled widget from carrying its old
            // state into its next use.
            ToggleEquipedPart(widget, false);
            Mark(widget, true);
            ExtensionMethods::CustomDestroy(hanging);
        }
    }
    ToggleEquipedPartsRaycastBlock(true);
}

// The car's widgets

bool UIConstructor::IsOnTheCar(const UISparePart& Part) const {
    return std::ranges::find(EquipedParts, &Part, &Ref<UISparePart>::Get) != EquipedParts.end();
}

void UIConstructor::ToggleEquipedPart(UISparePart& Part, bool bSubs) {
    // A part that is moved within the car is still listed, and this keeps it from being added and
    // subscribed twice.
    if (IsOnTheCar(Part) == bSubs) return;
    if (bSubs) {
        EquipedParts.emplace_back(Part);
    } else {
        std::erase(EquipedParts, &Part);
    }
    Part.EventStartDrag.Toggle(bSubs, this, &UIConstructor::EquipedPart_EventOnStartDrag);
    Part.EventEndDrag.Toggle(bSubs, this, &UIConstructor::EquipedPart_EventOnEndDrag);
    Part.EventOnClick.Toggle(bSubs, this, &UIConstructor::EquipedPart_EventOnClick);
}

void UIConstructor::ToggleEquipedPartsRaycastBlock(bool bEnable) {
    for (UISparePart* part : EquipedParts) {
        // Outside construction mode the widgets never block, so taps on the car can reach
        // `ClickListen`.
        if (part) part->ToggleRaycastBlock(bEnable && m_constructing);
    }
}

void UIConstructor::TogglePartDisconnectionIndication(int x, int y, bool bConnected) {
    const UISparePartSlot* slot = UIGrid ? UIGrid->GetSlot(x, y) : nullptr;
    if (slot && slot->EquipedPart) Mark(*slot->EquipedPart, bConnected);
}

void UIConstructor::Mark(UISparePart& Part, bool bConnected) {
    Part.SetTintColor(bConnected ? ConnectedTint : DisconnectedTint);
    if (UIDiscPartInd) UIDiscPartInd->ToggleDisconnectInfication(Part, bConnected);
}

// Turning, shifting and clearing

void UIConstructor::EquipedPart_EventOnClick(UISparePart& Part) {
    RotatePart(Part, TapTurn);
}

void UIConstructor::RotatePart(UISparePart& Part, float Angle) {
    // Subtracts because `Angle` runs clockwise: a tap's -90 turns a part from 0 to 90.
    if (Part.MyPart) SetPartRotation(Part, Part.MyPart->Rotation - Angle);
}

void UIConstructor::SetPartRotation(UISparePart& Part, float Angle) {
    if (!Part.MyPart || !Part.MyPart->Connectors || Part.MyPart->ConnectsOnAllSides()) return;
    Part.MyPart->Rotation = Part.Owner().SetLocalRotation(Angle).LocalRotation();
    Event_UISparePart_Rotated(Part);
    if (LobbyGameMode::Exist()) LobbyGameMode::I().UpdateCar();
}

void UIConstructor::MoveAllParts(const PartGrid& Grid, ESide MoveDirection) {
    const Vec2Int size = SizeOf(Grid), step = FCar::GetCoordsDeltaForSide(MoveDirection);
    if (step == Vec2Int{}) return;
    // The cells nearest the free edge go first, so each finds its target empty.
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            // With 3 columns and a step of {1, 0}, columns are visited as 2, 1, 0: column 2 has
            // nowhere to go and is skipped, then 1 moves to 2 and 0 to 1.
            const Vec2Int cell{step.x > 0 ? size.x - 1 - column : column, step.y > 0 ? size.y - 1 - row : row};
            if (IsCellOf(cell + step, size)) ShiftPart(cell, step);
        }
    }
}

void UIConstructor::ShiftPart(Vec2Int Cell, Vec2Int Step) {
    MovePartToANewSlot(UIGrid->GetSlot(Cell.x, Cell.y), UIGrid->GetSlot(Cell.x + Step.x, Cell.y + Step.y));
}

void UIConstructor::MovePartToANewSlot(UISparePartSlot* From, UISparePartSlot* To) {
    if (!To || To->EquipedPart) {
        (To ? static_cast<Component&>(*To) : *this).LogError("Bad slot for equipping! Null or not empty!");
    } else if (!From) {
        LogError("Something went wrong!");
    } else if (From->EquipedPart) {
        // A shift is a pick-up and a drop, so the model hears the part leave and arrive. An empty
        // `From` is simply passed over.
        EquipedPart_EventOnStartDrag(*From->EquipedPart);
        UIGrid_EventOnDrop(*To);
    }
}

void UIConstructor::Clear() {
    // Copied, because each part returned is erased from `EquipedParts`. A drag that ends with no
    // drop sends it to the list.
    for (UISparePart* part : std::vector(EquipedParts)) {
        if (IsPilot(part)) continue;
        EquipedPart_EventOnStartDrag(*part);
        EquipedPart_EventOnEndDrag(*part);
    }
}

// The two modes

void UIConstructor::Toggle(bool bShow) {
    // Set first, as `ToggleEquipedPartsRaycastBlock` reads it below.
    m_constructing = bShow;
    for (const auto& element : ShowHideElemets) bShow ? element->Show(false) : element->Hide(false);
    if (bShow) DragHintRoutine();
    ToggleEquipedPartsRaycastBlock(bShow);
    SortSiblingAndScaleEquipedParts(bShow ? EquipedPartScales.x : EquipedPartScales.y);
    AdjustShadowImageUnderTheCar(!bShow);
    Tweens::Fade(*BackgroundImage, bShow ? 1 : 0, BackgroundFadeSeconds);
    ClickListen->Owner().SetActive(!bShow);
}

void UIConstructor::DragHintRoutine() {
    if (!DragToEquipHint) return;
    DragToEquipHint->SetActive(CGame::GetStat(Constants::UserStats::TotalCombats) < CombatsWithDragHint);
}

void UIConstructor::SortSiblingAndScaleEquipedParts(float Scale) {
    // Each part in turn becomes the first sibling, which reverses the order: A, B, C end as C, B,
    // A.
    std::ranges::stable_sort(EquipedParts, [](const auto& a, const auto& b) { return a->CompareTo(b) < 0; });
    for (const auto& part : EquipedParts) {
        part->Owner().SetAsFirstSibling();
        Tweens::Scale(part->Owner(), Scale, PartsScaleSeconds);
    }
}

void UIConstructor::AdjustShadowImageUnderTheCar(bool bEnable) {
    // An empty car has no columns to compare and no average, so the shadow keeps its last shape
    // and place.
    if (!EquipedParts.empty()) {
        // Measured where the shadow lives, so that it is the same on every screen.
        const Pose& space = ShadowImage->Parent()->WorldPose();
        const auto column = [](const auto& part) { return part->MyPart->Slot.x; };
        const auto [leftmost, rightmost] = std::ranges::minmax(EquipedParts, {}, column);
        float sumX = 0, lowest = INFINITY;
        for (const auto& part : EquipedParts) {
            const Vec2 position = space.ToLocal(part->Owner().Position());
            sumX += position.x;
            lowest = std::min(lowest, position.y);
        }
        // Parts in columns 2 to 4 give 4 - 2 + 2 = 4, a cell more than they span. The x below is
        // the average over the parts, so the shadow leans to the side that has more of them.
        ShadowImage->SetLocalScale({float(column(rightmost) - column(leftmost) + 2), ShadowFlatness});
        ShadowImage->SetLocalPosition({sumX / float(EquipedParts.size()), lowest - ShadowDrop});
    }
    ShadowImage->SetAsFirstSibling();
    ShadowImage->SetActive(bEnable);
}

void UIConstructor::ClickListen_EventOnClick() {
    CGame::HapticPositiveLight();
    Audio::Play("Click");
    if (LobbyGameMode::Exist()) LobbyGameMode::I().ToggleConstructionMode(true);
}

// The list

void UIConstructor::ToggleNewPartsLabel() {
    const int amount = CGame::NewItemsAmount();
    NewPartsLabelParent->SetActive(amount > 0);
    if (amount > 0) NewPartsAmountText->Value = std::to_string(amount);
}

void UIConstructor::RefreshInvItem(const std::shared_ptr<Item>& I) {
    if (UIInv) UIInv->RefreshItem(I);
}

void UIConstructor::RefreshInv(const UIInventory::Items& UserItems) {
    if (UIInv) UIInv->Refresh(UserItems);
}

void UIConstructor::UIInv_EventOnClick(UIInventorySparePart& Entry) {
    if (InfoPanels) InfoPanels->ShowInfoPanel(Entry.Owner(), Entry.MyItem->Type + "_" + Entry.MyItem->UID);
}

}  // namespace Korvex
