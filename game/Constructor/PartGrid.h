#pragma once

#include "game/Data/FCar.h"

namespace Korvex {

/// The part in each cell of the builder, or none: `[column][row]`, from the bottom left.
using PartGrid = std::vector<std::vector<FCar::PartPtr>>;

inline Vec2Int SizeOf(const PartGrid& Grid) {
    return {int(Grid.size()), Grid.empty() ? 0 : int(Grid.front().size())};
}

inline bool IsCellOf(Vec2Int Cell, Vec2Int GridSize) {
    return Cell.x >= 0 && Cell.x < GridSize.x && Cell.y >= 0 && Cell.y < GridSize.y;
}

}  // namespace Korvex
