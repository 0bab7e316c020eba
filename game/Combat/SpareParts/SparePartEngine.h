#pragma once

#include "game/Combat/SpareParts/SparePartBase.h"

namespace Korvex {

/// Speeds up every wheel of its car for the whole fight. The factors of several engines multiply.
class SparePartEngine : public SparePartBase {
public:
    void BeginPlay() override;
};

}  // namespace Korvex
