#pragma once

#include "engine/Physics/Joint.h"
#include "game/Prelude.h"

namespace Korvex {

/// Slides or turns the piece on its object out and back, over and over, through its relative joint.
class KorvexRelativeJoint2D : public Component {
public:
    Ref<RelativeJoint> MyJoint;
    bool bMove = false;
    Vec2 Direction;
    bool bRotate = false;
    float Range = 0;        // cells when it slides, degrees when it turns
    float Speed = 0;        // cells a second when it slides; when it turns, out and back takes pi / Speed seconds
    float ElapsedTime = 0;  // stands still while the piece is not simulated

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;

    Ref<Body> m_body;
};

}  // namespace Korvex
