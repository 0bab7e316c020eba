#pragma once

#include "game/Combat/SpareParts/SparePartBase.h"
#include "game/Combat/SpareParts/Weapon/SpawnProjectiles.h"

namespace Korvex {

/// A gun. It fires while its car is simulated, and waits its initial delay anew after every pause.
class SparePartRangeWeapon : public SparePartBase {
public:
    Ref<SpawnProjectiles> SPComp;  // the one on its own object, unless set

    void ToggleSimulation(bool bOn) override;
};

}  // namespace Korvex
