/*
 * Gives the striking piece its damage from the part's stat before the base class begins play, and
 * simulates its body together with the part.
 */
#include "game/Combat/SpareParts/Weapon/SparePartWeapon.h"

namespace Korvex {

void SparePartWeapon::BeginPlay() {
    DComp->Amount = MyPart->GetDamage();
    SparePartBase::BeginPlay();
}

void SparePartWeapon::ToggleSimulation(bool bOn) {
    SparePartBase::ToggleSimulation(bOn);
    WeaponRB->SetSimulated(bOn);
}

}  // namespace Korvex
