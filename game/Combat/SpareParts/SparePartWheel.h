#pragma once

#include "engine/Physics/Collider.h"
#include "game/Combat/SpareParts/SparePartBase.h"

namespace Korvex {

/// A driven wheel, which raises dust on the ground.
class SparePartWheel : public SparePartBase, public ContactListener {
public:
    Ref<WheelJoint> WJoint;
    float MotorSpeedMF = 1;  // 1 rolls to the right, -1 to the left
    float BaseSpeed = 0;     // degrees a second: its stat times the factors of the car's engines
    Ref<Object> m_vfx;

    void BeginPlay() override;
    void ToggleSimulation(bool bOn) override;

    void UpdateMotorSpeed();
    /// Multiplies `BaseSpeed`.
    void AddMotorBaseSpeed(float mfCoef);
    /// Replaces `MotorSpeedMF`.
    void AddMotorSpeedMF(float speedMF);
    void SetMoveDirection(ESide moveSide);
    /// The dust shows only while the wheel is on the ground.
    void ToggleVFX(bool on);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetGrounded(const Collider& touched, bool grounded);

    bool m_grounded = false;
};

}  // namespace Korvex
