#pragma once

#include "framework/General/AManager.h"
#include "framework/General/ItemStore.h"
#include "game/Constructor/PartGrid.h"

namespace Korvex {

class UIConstructor;
class UISparePart;

/// The builder's model. It hears of each edit from the screen, moves the part between the list and the player's car,
/// saves, and tells the screen which parts are cut off from the pilot. The inventory counts the parts on the car too,
/// so building never changes it.
class Constructor : public AManager<Constructor> {
public:
    using OnSparePartSomething = Event<const FCar::PartPtr&>;

    OnSparePartSomething EventOnSparePartEquiped;
    Vec2Int ConstructionGridSize;  // no larger than a car's own grid
    Ref<UIConstructor> UIConstr;

    // None, or empty, before `BeginPlay`. The stores keep their entries of amount 0.
    PartGrid ConstructionGrid;
    std::shared_ptr<FCar> CarBlueprint;  // the profile's own car
    std::shared_ptr<ItemStore> EquippedItems;
    std::shared_ptr<ItemStore> UnequippedItems;  // shared with the forge

    /// Once the lobby has the player's data. A stored part that has no cell to itself, or that the catalogue doesn't
    /// know, is taken off the car.
    void BeginPlay();
    void EndPlay();

    /// Puts the part on its `Slot`, in place of what is there. Neither of these saves, or moves a widget.
    void Equip(const FCar::PartPtr& Part);
    void Unequip(const FCar::PartPtr& Part);

    /// Takes everything but the pilot off the car.
    void ClearConstr();
    /// Whether the column or row at that edge is free.
    bool CanMoveToDirection(ESide MoveDirection) const;
    /// Shifts the whole car by a cell, if it can.
    void MoveAllParts(ESide MoveDirection);
    void CheckDisconnectedParts();

    std::shared_ptr<ItemStore> GetUnequippedItems() const { return UnequippedItems; }
    bool HasUnequipedParts() const;
    bool HasEquipedPart(EType Type, const std::string& uid) const;
    /// False while the pilot is being carried, and after a run that was killed at such a moment.
    bool HasPilot() const;

private:
    void TakeOffStrayParts();
    void InitItems();
    void InitCurrentCarItems();
    void InitUIConstr();
    void ToggleScreenSubs(bool bSubs);
    void ToggleProfileSubs(bool bSubs);

    void UIConstr_Event_UISparePart_Equiped(UISparePart& Part);
    void UIConstr_Event_UISparePart_UNEquiped(UISparePart& Part);
    void UIConstr_Event_UISparePart_Rotated(UISparePart& Part);
    void Inv_EventOnItemChanged(const Item& Current, int Delta, bool bInstant);
    void CGame_EventOnNewItemChange();

    void RefreshListEntry(const Item& Changed);
    void EditWholeCar(const std::function<void()>& Edit);

    bool bMovingAllPartsIsInProgress = false;  // a shift or a clearing runs
};

}  // namespace Korvex
