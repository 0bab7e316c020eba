#pragma once

#include "engine/Physics/Joint.h"
#include "game/Prelude.h"

namespace Korvex {

/// Swings the hinged piece on its object to and fro between two angles, beginning clockwise.
class KorvexPendulum : public Component {
public:
    Ref<HingeJoint> MyHingeJoint;
    float MotorSpeed = 1;        // degrees a second
    Vec2 LeftRightAngleBorders;  // the least and the most local rotation, from -180 to 180

    /// 1 turns it clockwise as it is drawn, and so the other way when it is mirrored.
    void SwitchMotorSpeed(float mf);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Korvex
