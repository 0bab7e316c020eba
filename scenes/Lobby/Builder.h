#pragma once

#include "framework/ObjectPool/TheObjectPool.h"
#include "game/Constructor/UI/UIConstructor.h"

namespace Korvex {

/// The side of a cell of the builder's grid, and of a part's widget at scale 1.
inline constexpr float BuilderCellSize = 128;

/// The builder's screen, and the car as it stands in the lobby. Build it above the workshop's backdrop and below the
/// lobby's buttons, and give it `InfoPanels`. A hint can point at "CarTapArea", which follows the parked car, and at
/// "Back", "Clear", "ShiftLeft", "ShiftRight", "ShiftUp" and "ShiftDown".
UIConstructor& BuildBuilder(Object& canvas);

/// The parts' widgets, and their markers.
void AddBuilderPools(TheObjectPool& pools);

/// A list of parts on a panel down the left of a screen, with room for a back button above it.
Object& BuildPartsColumn(Object& area);
/// What that column leaves free.
Object& BuildBench(Object& area);

/// A list of parts that fills its parent, in as many columns as fit: two in a width of 448, three in 658.
UIInventory& BuildInventoryList(Object& parent);

}  // namespace Korvex
