#include "game/Combat/SpareParts/Weapon/ToggleDamage_Flamethrower.h"

namespace Korvex {

// The flame gets its damage before it is lit, so it can't burn with an old amount.
void ToggleDamage_Flamethrower::SpawnProjectile() {
    if (ToggleMe && Arm(*ToggleMe)) ToggleMe->SetActive(true);
}

void ToggleDamage_Flamethrower::EndPlay() {
    // The ticks stop first, so that none relights the flame after it is put out.
    TickingWeapon::EndPlay();
    if (ToggleMe) ToggleMe->SetActive(false);
}

}  // namespace Korvex
