/*
 * Starts and stops the gun's ticks along with the part's simulation; a part without
 * SpawnProjectiles simply doesn't fire.
 */
#include "game/Combat/SpareParts/Weapon/SparePartRangeWeapon.h"

namespace Korvex {

void SparePartRangeWeapon::ToggleSimulation(bool bOn) {
    SparePartBase::ToggleSimulation(bOn);
    if (!SPComp) SPComp = Owner().Get<SpawnProjectiles>();
    if (!SPComp) return;

    // Any running ticks end first, so that each switch-on begins with the whole delay.
    SPComp->EndPlay();
    if (bOn) SPComp->BeginPlay(MyPart->GetDamage());
}

}  // namespace Korvex
