/*
 * Makes the first hit destroy the part, and adds a pooled blast to what the part spawns on its
 * destruction.
 */
#include "game/Combat/SpareParts/Weapon/SparePartWeapon_Dynamite.h"

#include "framework/ObjectPool/TheObjectPool.h"

namespace Korvex {

void SparePartWeapon_Dynamite::BeginPlay() {
    SparePartWeapon::BeginPlay();
    DComp->EventOnHit.Subscribe(this, [this](Health&) {
        // Switched off first, so that the piece can't strike again while the part is being
        // destroyed.
        DComp->SetEnabled(false);
        DestroySparePart();
    });
}

void SparePartWeapon_Dynamite::SpawnOnDestroyRoutine() {
    SparePartWeapon::SpawnOnDestroyRoutine();
    Object* blast = TheObjectPool::Get(BlastUID, BlastPoint->Position(), 0);
    // Set on each use, since a pooled blast may still carry another weapon's amount.
    if (blast) blast->Require<Damage>().Amount = DComp->Amount;
}

}  // namespace Korvex
