/*
 * Takes the damage stat at the start and hands it to the burner at each switch-on.
 */
#include "game/Combat/SpareParts/Weapon/SparePartWeapon_Flamethrower.h"

namespace Korvex {

void SparePartWeapon_Flamethrower::BeginPlay() {
    // Set before the base class begins play, because a switch-on ahead of this line would burn for
    // 0.
    DamageAmount = MyPart->GetDamage();
    SparePartBase::BeginPlay();
}

void SparePartWeapon_Flamethrower::ToggleSimulation(bool bOn) {
    SparePartBase::ToggleSimulation(bOn);
    ToggleDamageComp->EndPlay();
    if (bOn) ToggleDamageComp->BeginPlay(DamageAmount);
}

}  // namespace Korvex
