#pragma once

#include "game/Combat/DamageSystem/Damage.h"
#include "game/Combat/SpareParts/SparePartBase.h"

namespace Korvex {

/// A contact weapon. Its template moves the striking piece.
class SparePartWeapon : public SparePartBase {
public:
    Ref<Damage> DComp;
    Ref<Body> WeaponRB;

    void BeginPlay() override;
    void ToggleSimulation(bool bOn) override;
};

}  // namespace Korvex
