/*
 * Turns the part's force stat into a constant push along the template's direction, flipped for a
 * mirrored car, and switches the wind effect to match.
 */
#include "game/Combat/SpareParts/SparePartForce.h"

#include "game/Combat/CombatConstants.h"

namespace Korvex {

void SparePartForce::BeginPlay() {
    const Vec2 mirror{MirrorSign(Owner()), 1};
    // Only the direction of the template's force counts: (3, 4) with a stat of 100 becomes (60,
    // 80), or (-60, 80) when the mirror sign is -1.
    BaseForce = CForce2D->RelativeForce.Normalized() * mirror * float(MyPart->GetForce());
    CForce2D->RelativeForce = BaseForce;
    m_windVFX->SetLocalScale(m_windVFX->LocalScale() * mirror);
    SparePartBase::BeginPlay();
}

void SparePartForce::ToggleSimulation(bool bOn) {
    SparePartBase::ToggleSimulation(bOn);
    UpdateWind();
}

void SparePartForce::DirectionMF(float mf) {
    // Scales the stored base, not the current force, so that repeated calls don't compound and a
    // factor of 0 can be undone.
    CForce2D->RelativeForce = BaseForce * mf;
    UpdateWind();
}

void SparePartForce::UpdateWind() {
    m_windVFX->SetActive(CForce2D->Owner().Require<Body>().Simulated() && CForce2D->RelativeForce != Vec2{});
}

}  // namespace Korvex
