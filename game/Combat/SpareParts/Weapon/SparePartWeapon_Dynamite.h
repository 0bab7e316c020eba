#pragma once

#include "game/Combat/SpareParts/Weapon/SparePartWeapon.h"

namespace Korvex {

/// A weapon that strikes once. It goes off when its striking piece lands a hit or when it is shot to pieces, and
/// leaves a blast in front of it that hurts as much as the hit does.
class SparePartWeapon_Dynamite : public SparePartWeapon {
public:
    std::string BlastUID;  // the tag of a pool of triggers that carry a `Damage`
    Ref<Object> BlastPoint;

    void BeginPlay() override;

private:
    void SpawnOnDestroyRoutine() override;
};

}  // namespace Korvex
