/*
 * Reverses the hinge motor when the local rotation reaches either limit; between the limits the
 * motor keeps its last direction.
 */
#include "game/Combat/SpareParts/KorvexPendulum.h"

#include "game/Combat/CombatConstants.h"

namespace Korvex {

void KorvexPendulum::OnCreate() {
    MyHingeJoint = Owner().Get<HingeJoint>();
}

void KorvexPendulum::OnStart() {
    SwitchMotorSpeed(1);
}

void KorvexPendulum::OnUpdate() {
    float angle = Owner().LocalRotation();
    // Brings the angle into the range of the limits: 350 becomes -10.
    if (angle > 180) angle -= 360;

    if (angle <= LeftRightAngleBorders.x) {
        SwitchMotorSpeed(-1);
    } else if (angle >= LeftRightAngleBorders.y) {
        SwitchMotorSpeed(1);
    }
}

void KorvexPendulum::SwitchMotorSpeed(float mf) {
    MyHingeJoint->Motor.Speed = MotorSpeed * mf * MirrorSign(Owner());
}

}  // namespace Korvex
