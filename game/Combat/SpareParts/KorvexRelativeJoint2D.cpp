/*
 * Moves the joint's target offset along a clock that advances by one fixed step at a time.
 */
#include "game/Combat/SpareParts/KorvexRelativeJoint2D.h"

#include "game/Combat/CombatConstants.h"

namespace Korvex {

void KorvexRelativeJoint2D::OnCreate() {
    MyJoint = Owner().Get<RelativeJoint>();
    m_body = Owner().Get<Body>();
}

void KorvexRelativeJoint2D::OnStart() {
    if (MyJoint) MyJoint->AngularOffset *= MirrorSign(Owner());
}

void KorvexRelativeJoint2D::OnFixedUpdate() {
    if (!MyJoint || (m_body && !m_body->Simulated())) return;

    const float phase = ElapsedTime * Speed;
    if (bMove) {
        // An axis without any travel stays at 0, since PingPong needs a length to run over.
        const auto slide = [&](float axis) { return axis * Range != 0 ? PingPong(phase, axis * Range) : 0; };
        MyJoint->LinearOffset = {slide(Direction.x), slide(Direction.y)};
    }
    if (bRotate && Range != 0) {
        // PingPong folds the negative half of the sine upward: with a Range of 30, sines of 0.5
        // and -0.5 both give 15.
        MyJoint->AngularOffset = PingPong(Range * std::sin(phase), Range) * MirrorSign(Owner());
    }
    ElapsedTime += Time::FixedStep;
}

}  // namespace Korvex
