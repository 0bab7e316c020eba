#pragma once

#include "game/Combat/SpareParts/SparePartBase.h"
#include "game/Combat/SpareParts/Weapon/ToggleDamage_Flamethrower.h"

namespace Korvex {

/// A flamethrower. It burns in bursts while its car is simulated.
class SparePartWeapon_Flamethrower : public SparePartBase {
public:
    Ref<ToggleDamage_Flamethrower> ToggleDamageComp;
    int DamageAmount = 0;

    void BeginPlay() override;
    void ToggleSimulation(bool bOn) override;
};

}  // namespace Korvex
