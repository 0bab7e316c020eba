/*
 * Runs the firing cycle of its derived classes: BeginPlay stores the damage and starts the ticks,
 * each tick calls SpawnProjectile, and that calls Arm to load the damage.
 */
#include "game/Combat/SpareParts/Weapon/TickingWeapon.h"

#include "game/Combat/DamageSystem/Damage.h"

namespace Korvex {

void TickingWeapon::BeginPlay(int projectileDamage) {
    DamageAmount = projectileDamage;
    ToggleTickRoutine(true, InitialDelay);
}

void TickingWeapon::EndPlay() {
    ToggleTickRoutine(false, InitialDelay);
}

// Callers choose what a false means: the gun still launches its shot, while the flamethrower
// lights nothing.
bool TickingWeapon::Arm(const Object& projectile) const {
    auto* damage = projectile.Get<Damage>();
    if (!damage) {
        LogError("Unable to get Damage component!");
        return false;
    }
    damage->Amount = DamageAmount;
    return true;
}

}  // namespace Korvex
