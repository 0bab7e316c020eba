/*
 * Keeps the player's car, a grid of its parts and two item counts in step with the builder's
 * screen. The screen reports a part put on, taken off or turned; the handlers update the model,
 * see that the car is saved and mark the parts cut off from the pilot. Starting has a fixed order:
 * stray parts leave the car before the grid is filled, and the screen is drawn before its events
 * are heard. A shift or a clearing raises the same events, but saves and checks once, at the end.
 */
#include "game/Constructor/Constructor.h"

#include "framework/General/Audio/Audio.h"
#include "framework/Utils/ExtensionMethods.h"
#include "game/Configs/Configs.h"
#include "game/Constructor/UI/UIConstructor.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/LobbyGameMode.h"

namespace Korvex {
namespace {

constexpr char EquipSound[] = "PartEquiped";
constexpr float NoRotation = -1;  // what a car proposes for a part that no rotation would join

}  // namespace

void Constructor::BeginPlay() {
    CarBlueprint = LobbyGameMode::I().GetCurrentCar();
    TakeOffStrayParts();
    InitItems();
    InitCurrentCarItems();
    InitUIConstr();
    ToggleProfileSubs(true);
    CheckDisconnectedParts();
}

void Constructor::EndPlay() {
    ToggleScreenSubs(false);
    if (UIConstr) UIConstr->EndPlay();
    ToggleProfileSubs(false);
}

// Loops over a copy, because both removals change the car's own list. A part that `GetPart`
// doesn't return for its own slot is erased by pointer, so that the one it does return stays.
// Without `Configs` every part counts as known.
void Constructor::TakeOffStrayParts() {
    if (!CarBlueprint) return;
    for (const FCar::PartPtr& part : std::vector(CarBlueprint->Parts)) {
        const bool bKnown = !Configs::Exist() || Configs::I().AllSpares.Get(part->MyType, part->UID);
        if (CarBlueprint->GetPart(part->Slot) != part) {
            std::erase(CarBlueprint->Parts, part);
        } else if (!bKnown || !IsCellOf(part->Slot, ConstructionGridSize)) {
            CarBlueprint->RemovePart(part);
        }
    }
}

// The list is what is owned less what is on the car: with 3 of a part owned and 1 of them fitted,
// `UnequippedItems` holds 2 and `EquippedItems` 1.
void Constructor::InitItems() {
    const std::vector<Item> onTheCar = LobbyGameMode::I().GetEquipedItems();
    UnequippedItems = std::make_shared<ItemStore>();
    for (const auto& owned : LobbyGameMode::I().GetPlayerSpareParts()) UnequippedItems->Add(owned);
    UnequippedItems->Remove(onTheCar);
    EquippedItems = std::make_shared<ItemStore>();
    EquippedItems->Add(onTheCar);
}

void Constructor::InitCurrentCarItems() {
    ConstructionGrid.assign(ConstructionGridSize.x, std::vector<FCar::PartPtr>(ConstructionGridSize.y));
    if (!CarBlueprint) return;
    // Relies on `TakeOffStrayParts`: a slot outside the grid would index past its vectors.
    for (const FCar::PartPtr& part : CarBlueprint->Parts) ConstructionGrid[part->Slot.x][part->Slot.y] = part;
}

void Constructor::InitUIConstr() {
    // The screen shows the saved car by dropping its parts, and those drops are no edits.
    UIConstr->BeginPlay(ConstructionGrid, KorvexStatics::AllSpareParts(UnequippedItems));
    ToggleScreenSubs(true);
}

void Constructor::ToggleScreenSubs(bool bSubs) {
    if (!UIConstr) return;
    UIConstr->Event_UISparePart_Equiped.Toggle(bSubs, this, &Constructor::UIConstr_Event_UISparePart_Equiped);
    UIConstr->Event_UISparePart_UNEquiped.Toggle(bSubs, this, &Constructor::UIConstr_Event_UISparePart_UNEquiped);
    UIConstr->Event_UISparePart_Rotated.Toggle(bSubs, this, &Constructor::UIConstr_Event_UISparePart_Rotated);
}

void Constructor::ToggleProfileSubs(bool bSubs) {
    if (!CGame::Exist()) return;
    CGame& game = CGame::I();
    game.MyUser->Data->Inv->EventOnItemChanged.Toggle(bSubs, this, &Constructor::Inv_EventOnItemChanged);
    game.EventOnNewItemsChange.Toggle(bSubs, this, &Constructor::CGame_EventOnNewItemChange);
}

void Constructor::Equip(const FCar::PartPtr& Part) {
    if (!Part || !IsCellOf(Part->Slot, SizeOf(ConstructionGrid))) return;
    const Item item = *KorvexStatics::AsItem(Part);
    EquippedItems->Add(item);
    UnequippedItems->Remove(item);
    RefreshListEntry(item);

    FCar::PartPtr& cell = ConstructionGrid[Part->Slot.x][Part->Slot.y];
    // The occupant has to leave before the cell is overwritten, as `Unequip` looks for it there.
    // The copied pointer keeps it alive while that call clears the cell.
    if (const FCar::PartPtr occupant = cell) Unequip(occupant);
    cell = Part;
    CarBlueprint->AddPart(Part);

    CGame::HapticPositiveLight();
    Audio::Play(EquipSound);
    EventOnSparePartEquiped(Part);
}

void Constructor::Unequip(const FCar::PartPtr& Part) {
    if (!Part) return;
    const Item item = *KorvexStatics::AsItem(Part);
    EquippedItems->Remove(item);
    UnequippedItems->Add(item);
    RefreshListEntry(item);

    const Vec2Int slot = Part->Slot;
    if (IsCellOf(slot, SizeOf(ConstructionGrid)) && ConstructionGrid[slot.x][slot.y] == Part) {
        ConstructionGrid[slot.x][slot.y] = nullptr;
        CarBlueprint->RemovePart(slot);
    } else {
        LogError("Trying to unequip part that's not in the slot!");
    }
    Audio::Play(EquipSound);
}

void Constructor::ClearConstr() {
    EditWholeCar([this] { UIConstr->Clear(); });
}

// With 5 columns and a step of {1, 0}, a part in column 4 would land in column 5, so the answer is
// false. A grid without parts can move by any step.
bool Constructor::CanMoveToDirection(ESide MoveDirection) const {
    const Vec2Int step = FCar::GetCoordsDeltaForSide(MoveDirection);
    if (step == Vec2Int{} || ConstructionGrid.empty()) return false;
    for (const auto& column : ConstructionGrid) {
        for (const FCar::PartPtr& part : column) {
            if (part && !IsCellOf(part->Slot + step, SizeOf(ConstructionGrid))) return false;
        }
    }
    return true;
}

void Constructor::MoveAllParts(ESide MoveDirection) {
    if (CanMoveToDirection(MoveDirection)) {
        EditWholeCar([&] { UIConstr->MoveAllParts(ConstructionGrid, MoveDirection); });
    }
}

void Constructor::EditWholeCar(const std::function<void()>& Edit) {
    // Saving after each part of a full car would take several frames.
    bMovingAllPartsIsInProgress = true;
    // Each part still raises its events here; the handlers update grid, car and counts, then
    // return early because the flag is set.
    Edit();
    bMovingAllPartsIsInProgress = false;
    LobbyGameMode::I().UpdateCar();
    CheckDisconnectedParts();
}

void Constructor::CheckDisconnectedParts() {
    if (!CarBlueprint) return;
    // Without a pilot there is nothing to join, so every part is marked as cut off.
    const bool bHasPilot = HasPilot();
    for (const FCar::PartPtr& part : CarBlueprint->Parts) {
        const bool bConnected = bHasPilot && CarBlueprint->IsPartConnectedToThePilot(part->Slot);
        UIConstr->TogglePartDisconnectionIndication(part->Slot.x, part->Slot.y, bConnected);
    }
}

bool Constructor::HasUnequipedParts() const {
    return UnequippedItems &&
           std::ranges::any_of(UnequippedItems->All(), [](const auto& item) { return item->Amount > 0; });
}

bool Constructor::HasEquipedPart(EType Type, const std::string& uid) const {
    return EquippedItems && EquippedItems->Has(NameOf(Type), uid, 1);
}

bool Constructor::HasPilot() const {
    return CarBlueprint &&
           std::ranges::any_of(CarBlueprint->Parts, [](const auto& part) { return part->MyType == EType::PILOT; });
}

void Constructor::UIConstr_Event_UISparePart_Equiped(UISparePart& Part) {
    Equip(Part.MyPart);
    if (bMovingAllPartsIsInProgress) return;
    LobbyGameMode::I().UpdateCar();

    float joining = NoRotation;
    // `IsConnected` also fills `joining` with a rotation that would join the part, if there is
    // one. `SetPartRotation` then turns it, raises the rotated event and saves again. During a
    // shift the early return above skips this, so parts keep their rotation.
    if (!CarBlueprint->IsConnected(Part.MyPart->Slot, joining) && joining != NoRotation) {
        UIConstr->SetPartRotation(Part, joining);
    }
    CheckDisconnectedParts();
}

void Constructor::UIConstr_Event_UISparePart_UNEquiped(UISparePart& Part) {
    Unequip(Part.MyPart);
    if (bMovingAllPartsIsInProgress) return;
    LobbyGameMode::I().UpdateCar();
    CheckDisconnectedParts();
}

// Doesn't save, since `SetPartRotation` does so right after raising this event.
void Constructor::UIConstr_Event_UISparePart_Rotated(UISparePart&) {
    CGame::HapticPositiveLight();
    CheckDisconnectedParts();
}

// A change in the inventory goes to the list alone, as the parts on the car stay there. If the
// list has 2 of a part and `Delta` is 3, it then has 5, whatever total `Current` carries.
void Constructor::Inv_EventOnItemChanged(const Item& Current, int Delta, bool) {
    if (ExtensionMethods::IsResource(Current) || ExtensionMethods::IsLootBox(Current)) return;
    Item change = Current;
    change.Amount = Delta;
    UnequippedItems->Add(change);
    RefreshListEntry(change);
}

void Constructor::CGame_EventOnNewItemChange() {
    if (UIConstr) UIConstr->ToggleNewPartsLabel();
}

void Constructor::RefreshListEntry(const Item& Changed) {
    // Hands over the store's own entry, because the amount in `Changed` may be only a difference.
    if (UIConstr) UIConstr->RefreshInvItem(UnequippedItems->Get(Changed));
}

}  // namespace Korvex
