#pragma once

#include "engine/Physics/Joint.h"
#include "game/Prelude.h"

namespace Korvex {

/// Makes a mirrored saw turn the other way.
class SawHingeJoint : public Component {
public:
    Ref<HingeJoint> MyJoint;

private:
    void OnEnable() override;

    float m_sign = 1;  // of the motor's speed, against the template's
};

}  // namespace Korvex
