/*
 * Runs a wheel joint's motor at a base speed times a direction factor, and keeps the dust in step
 * with the motor and the ground contacts. The base comes from the part's stat in BeginPlay, which
 * overwrites any factor multiplied in before it.
 */
#include "game/Combat/SpareParts/SparePartWheel.h"

#include "game/Combat/CombatConstants.h"

namespace Korvex {

void SparePartWheel::BeginPlay() {
    BaseSpeed = float(MyPart->GetMotorSpeed());
    WJoint->Motor.Speed = BaseSpeed;
    SparePartBase::BeginPlay();
}

void SparePartWheel::ToggleSimulation(bool bOn) {
    SparePartBase::ToggleSimulation(bOn);
    WJoint->Owner().Require<Body>().SetSimulated(bOn);
    ToggleVFX(bOn && WJoint->Motor.Speed != 0);
}

void SparePartWheel::UpdateMotorSpeed() {
    // Recomputed from both factors, so turning round loses nothing: a base of 300 gives -300 to
    // the left and 300 again to the right.
    WJoint->Motor.Speed = BaseSpeed * MotorSpeedMF;
    ToggleVFX(WJoint->Motor.Speed != 0);
}

void SparePartWheel::AddMotorBaseSpeed(float mfCoef) {
    // This one compounds: two calls with 1.5 take a base of 200 to 450.
    BaseSpeed *= mfCoef;
    UpdateMotorSpeed();
}

void SparePartWheel::AddMotorSpeedMF(float speedMF) {
    MotorSpeedMF = speedMF;
    UpdateMotorSpeed();
}

void SparePartWheel::SetMoveDirection(ESide moveSide) {
    AddMotorSpeedMF(moveSide == ESide::LEFT ? -1 : 1);
}

void SparePartWheel::ToggleVFX(bool on) {
    // Upright, because the dust rises from below the hub however the wheel is mounted.
    if (m_vfx) m_vfx->SetRotation(0).SetActive(m_grounded && on);
}

void SparePartWheel::OnTriggerEnter(Collider& other) {
    SetGrounded(other, true);
}

void SparePartWheel::OnTriggerExit(Collider& other) {
    SetGrounded(other, false);
}

void SparePartWheel::SetGrounded(const Collider& touched, bool grounded) {
    // Contacts with other layers must not touch the flag, or brushing against a car would count as
    // landing or taking off.
    if (touched.Owner().Layer != CombatLayer::Ground) return;
    m_grounded = grounded;
    ToggleVFX(grounded);
}

}  // namespace Korvex
