#pragma once

#include <string>

#include "game/Combat/SpareParts/Weapon/TickingWeapon.h"

namespace Korvex {

/// Fires a pooled projectile at every tick.
class SpawnProjectiles : public TickingWeapon {
public:
    Ref<Object> Muzzle;         // shots leave along its x axis
    std::string ProjectileUID;  // a pool's tag; empty for no fire
    Ref<Object> VFXGO;          // switched on with each shot; may be none
    float SpreadingAngle = 15;  // degrees to either side
    float Force = 0;            // the impulse of a shot

    void SpawnProjectile() override;
};

}  // namespace Korvex
