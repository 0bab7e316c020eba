/*
 * Picks the end that carries a neighbour, falling back on the part's own body when no ends are
 * listed.
 */
#include "game/Combat/SpareParts/MetalSpring/SparePartMetalSpring.h"

namespace Korvex {

Body* SparePartMetalSpring::GetBodyToConnect(ESide slotSide) {
    const auto& ends = LeftTopRightBottomRBs;
    if (ends.empty()) return SparePartBase::GetBodyToConnect(slotSide);

    const ESide side = MyPart->GetOriginalSide(slotSide);
    // LEFT maps to index 0, as do ALL and a single shared body.
    const size_t index = ends.size() == 1 || side == ESide::ALL ? 0 : int(side) - int(ESide::LEFT);
    return index < ends.size() ? ends[index].Get() : nullptr;
}

}  // namespace Korvex
