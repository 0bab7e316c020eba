#pragma once

#include "framework/General/WithTickingRoutine.h"
#include "game/Prelude.h"

namespace Korvex {

/// What guns and flamethrowers share: after a delay, they fire at every tick.
class TickingWeapon : public WithTickingRoutine {
public:
    float InitialDelay = 1;  // seconds from each `BeginPlay` to the first shot
    int DamageAmount = 0;

    void BeginPlay(int projectileDamage);
    virtual void EndPlay();
    virtual void SpawnProjectile() = 0;

protected:
    /// Gives `DamageAmount` to the object's `Damage`. False, with an error line, when it has none.
    bool Arm(const Object& projectile) const;

private:
    void TickRoutine() override { SpawnProjectile(); }
};

}  // namespace Korvex
