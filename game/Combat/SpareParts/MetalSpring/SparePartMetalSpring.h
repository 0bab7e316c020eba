#pragma once

#include "game/Combat/SpareParts/SparePartBase.h"

namespace Korvex {

/// A part whose ends move against each other, each carrying the neighbour on its side: a spring, a pusher, a rotator.
class SparePartMetalSpring : public SparePartBase {
public:
    /// One body for all sides, or four, by the sides of the unturned part.
    std::vector<Ref<Body>> LeftTopRightBottomRBs;

    Body* GetBodyToConnect(ESide slotSide) override;
};

}  // namespace Korvex
