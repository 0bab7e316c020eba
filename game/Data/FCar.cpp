/*
 * Keeps a car's parts twice: in `Parts`, the ordered list that is saved, and in `Grid`, which
 * finds a part by its cell. AddPart and RemovePart change both, while AddToGrid and RemoveFromGrid
 * change the grid alone, so a car read from JSON needs InitGrid before its cells can be asked.
 * Neighbour lookups and connection tests read the grid, and the search for the pilot walks it from
 * cell to cell.
 */
#include "game/Data/FCar.h"

#include "framework/Utils/ExtensionMethods.h"
#include "framework/Utils/JsonRecord.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

namespace {

/// Unlike `HasSlotToConnect`, quiet about a part without connectors.
bool Faces(const FSparePart& part, ESide side) {
    return part.Connectors && part.HasSlotToConnect(side);
}

}  // namespace

FCar::FCar(const FCar& other) : UID(other.UID) {
    // Goes by each part's `Slot`, not by the other car's grid, so a source whose InitGrid has not
    // run copies just as well. No entry may be null.
    for (const PartPtr& part : other.Parts) AddPart(std::make_shared<FSparePart>(*part));
}

FCar::PartPtr FCar::GetPart(Vec2Int cell) const {
    return IsValidSlotCoords(cell) ? Grid[cell.x][cell.y] : nullptr;
}

bool FCar::IsValidSlotCoords(Vec2Int cell) {
    return cell.x >= 0 && cell.x < Columns && cell.y >= 0 && cell.y < Rows;
}

bool FCar::AddPart(const PartPtr& part) {
    if (!AddToGrid(part)) return false;
    Parts.push_back(part);
    return true;
}

FCar::PartPtr FCar::RemovePart(Vec2Int cell) {
    PartPtr removed = RemoveFromGrid(cell);
    // Compares pointers, so another part with the same UID stays.
    if (removed) std::erase(Parts, removed);
    return removed;
}

FCar::PartPtr FCar::RemovePart(Maybe<FSparePart> part) {
    return part ? RemovePart(part->Slot) : nullptr;
}

void FCar::InitGrid() {
    // Where two parts claim one cell, the earlier in `Parts` gets it. Nothing is cleared first, so
    // a second call leaves placed parts where they are.
    for (const PartPtr& part : Parts) AddToGrid(part);
}

bool FCar::AddToGrid(const PartPtr& part) {
    if (!part || !IsValidSlotCoords(part->Slot) || GetPart(part->Slot)) return false;
    Grid[part->Slot.x][part->Slot.y] = part;
    return true;
}

FCar::PartPtr FCar::RemoveFromGrid(Vec2Int cell) {
    if (!IsValidSlotCoords(cell)) return nullptr;
    if (!GetPart(cell)) Log::Error("Can't remove part -> empty cell...");
    return std::exchange(Grid[cell.x][cell.y], nullptr);
}

Vec2Int FCar::GetCoordsDeltaForSide(ESide side) {
    switch (side) {
        case ESide::LEFT: return {-1, 0};
        // Rows count upwards from the bottom, so TOP is +1. ALL falls to the zero delta, which
        // GetNeighbor takes as no neighbour.
        case ESide::TOP: return {0, 1};
        case ESide::RIGHT: return {1, 0};
        case ESide::BOTTOM: return {0, -1};
        default: return {};
    }
}

FCar::PartPtr FCar::GetNeighbor(Vec2Int cell, ESide side) const {
    if (side == ESide::ALL) {
        Log::Error("Unable to get ALL Side Neghbor! User GetNeighbors instead for retrieving all Neighbors.");
    }
    const Vec2Int delta = GetCoordsDeltaForSide(side);
    // Without the test for a zero delta, ALL would give the part in the cell itself. A step over
    // the edge is caught by GetPart: LEFT of (0, 2) is (-1, 2), hence null.
    return IsValidSlotCoords(cell) && delta != Vec2Int{} ? GetPart(cell + delta) : nullptr;
}

std::vector<FCar::PartPtr> FCar::GetNeighbors(Vec2Int cell) const {
    std::vector<PartPtr> neighbors;
    for (const ESide side : FSparePart::Sides) {
        if (PartPtr neighbor = GetNeighbor(cell, side)) neighbors.push_back(std::move(neighbor));
    }
    return neighbors;
}

std::vector<FCar::PartPtr> FCar::GetNeighbors(Maybe<FSparePart> part) const {
    return part ? GetNeighbors(part->Slot) : std::vector<PartPtr>();
}

bool FCar::NeighborHasConnectionSlotAvailable(Vec2Int cell, ESide side) const {
    const PartPtr neighbor = GetNeighbor(cell, side);
    return neighbor && Faces(*neighbor, KorvexStatics::Opposite(side));
}

bool FCar::IsConnected(Vec2Int cell, float& requiredRotationToConnect) const {
    requiredRotationToConnect = -1;
    const PartPtr part = GetPart(cell);
    if (!part) return false;

    bool connected = false;
    std::vector<float> choices;
    for (const ESide side : FSparePart::Sides) {
        // Each side whose neighbour offers a connector adds one rotation to the choices, so -1
        // stands only when no neighbour offers any.
        if (!NeighborHasConnectionSlotAvailable(cell, side)) continue;
        connected = connected || (!part->ConnectsOnAllSides() && Faces(*part, side));
        choices.push_back(part->GetRotationToConnectTo(side));
    }
    if (!choices.empty()) requiredRotationToConnect = connected ? choices.back() : ExtensionMethods::Random(choices);
    return connected;
}

bool FCar::IsPartConnectedToThePilot(Vec2Int cell) const {
    const PartPtr part = GetPart(cell);
    if (!part) {
        Log::Error("Don't have part in slot for checking connection! ({}, {})", cell.x, cell.y);
        return false;
    }
    if (part->MyType == EType::PILOT) return true;

    const auto pilot = std::ranges::find(Parts, EType::PILOT, &FSparePart::MyType);
    if (pilot == Parts.end()) {
        Log::Error("Unable to Find pilot part!");
        return false;
    }
    std::vector<Vec2Int> visited;
    return RecursiveSearchConnectedPart((*pilot)->Slot, cell, visited);
}

// Depth-first search. `visited` is shared by all branches, so each cell is entered at most once:
// the search ends even where parts form a ring, and goes at most 8 * 6 = 48 calls deep.
bool FCar::RecursiveSearchConnectedPart(Vec2Int current, Vec2Int target, std::vector<Vec2Int>& visited) const {
    visited.push_back(current);
    if (current == target) return true;

    const PartPtr part = GetPart(current);
    return part && std::ranges::any_of(FSparePart::Sides, [&](ESide side) {
               const Vec2Int next = current + GetCoordsDeltaForSide(side);
               // Both connectors must face each other; one alone does not join two parts.
               return Faces(*part, side) && NeighborHasConnectionSlotAvailable(current, side) &&
                      std::ranges::count(visited, next) == 0 && RecursiveSearchConnectedPart(next, target, visited);
           });
}

void FCar::RemoveAllDisconnectedParts() {
    // Collected first, because erasing from `Parts` inside the loop over it would invalidate the
    // iterator. A car without a pilot loses all its parts here.
    std::vector<PartPtr> disconnected;
    for (const PartPtr& part : Parts) {
        // A stored part that found no cell is joined to nothing, even if the part that took its cell is.
        if (!IsPartConnectedToThePilot(part->Slot) || GetPart(part->Slot) != part) disconnected.push_back(part);
    }
    for (const PartPtr& part : disconnected) {
        // The cell may hold another part that is joined to the pilot, and that one must stay.
        if (GetPart(part->Slot) == part) RemoveFromGrid(part->Slot);
        std::erase(Parts, part);
    }
}

void FCar::Members(JsonRecord& json) {
    json("UID", UID)("Parts", Parts);
    // The other methods dereference the entries of `Parts` without a test, so nulls from JSON must
    // go.
    if (json.Reading()) std::erase(Parts, nullptr);
}

}  // namespace Korvex
