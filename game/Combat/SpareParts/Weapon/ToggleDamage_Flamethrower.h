#pragma once

#include "game/Combat/SpareParts/Weapon/TickingWeapon.h"

namespace Korvex {

/// Lights a flame at every tick. The flame goes out by itself.
class ToggleDamage_Flamethrower : public TickingWeapon {
public:
    Ref<Object> ToggleMe;  // the flame, which carries a `Damage`

    void SpawnProjectile() override;
    /// Also puts out a flame that is burning.
    void EndPlay() override;
};

}  // namespace Korvex
