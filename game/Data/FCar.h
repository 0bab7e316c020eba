#pragma once

#include <memory>

#include "game/Data/FSparePart.h"

namespace Korvex {

/// A car as it is built and saved: parts on a grid. Two neighbours are joined when each has a connector that faces
/// the other. A copy of a car has parts of its own.
class FCar {
public:
    using PartPtr = std::shared_ptr<FSparePart>;

    static constexpr int Columns = 8, Rows = 6;

    std::string UID;
    std::vector<PartPtr> Parts;  // in the order in which they were added

    FCar() = default;
    /// Leaves out the parts that have no cell to themselves.
    FCar(const FCar& other);
    FCar(FCar&&) = default;
    FCar& operator=(FCar&&) = default;

    /// Whether it has a name and a part.
    bool IsValid() const { return !UID.empty() && !Parts.empty(); }
    const std::vector<PartPtr>& GetParts() const { return Parts; }
    PartPtr GetPart(Vec2Int cell) const;
    static bool IsValidSlotCoords(Vec2Int cell);

    /// Puts the part on its `Slot`. False when that is taken or off the grid.
    bool AddPart(const PartPtr& part);
    /// Gives what was removed. An empty cell is an error line.
    PartPtr RemovePart(Vec2Int cell);
    /// Removes whatever sits on that part's `Slot`.
    PartPtr RemovePart(Maybe<FSparePart> part);

    // The grid alone, which is not saved.

    /// Puts a stored car's parts on the grid. One that doesn't fit stays in `Parts` only.
    void InitGrid();
    bool AddToGrid(const PartPtr& part);
    PartPtr RemoveFromGrid(Vec2Int cell);

    // Neighbours and connections

    static Vec2Int GetCoordsDeltaForSide(ESide side);
    PartPtr GetNeighbor(Vec2Int cell, ESide side) const;
    /// Left, top, right, bottom; without the empty cells.
    std::vector<PartPtr> GetNeighbors(Vec2Int cell) const;
    std::vector<PartPtr> GetNeighbors(Maybe<FSparePart> part) const;
    /// Whether the neighbour on that side has a connector that faces the cell.
    bool NeighborHasConnectionSlotAvailable(Vec2Int cell, ESide side) const;
    /// Whether one of the part's own connectors meets a neighbour's; ALL doesn't count as one. If not, the second
    /// argument gets any one rotation that would join it, or -1 when none would.
    bool IsConnected(Vec2Int cell, float& requiredRotationToConnect) const;
    /// An empty cell and a car without a pilot are error lines.
    bool IsPartConnectedToThePilot(Vec2Int cell) const;
    void RemoveAllDisconnectedParts();

    void Members(JsonRecord& json);

private:
    bool RecursiveSearchConnectedPart(Vec2Int current, Vec2Int target, std::vector<Vec2Int>& visited) const;

    std::array<std::array<PartPtr, Rows>, Columns> Grid;
};

}  // namespace Korvex
