#include "game/Combat/SpareParts/Weapon/SawHingeJoint.h"

#include "game/Combat/CombatConstants.h"

namespace Korvex {

void SawHingeJoint::OnEnable() {
    const float sign = MirrorSign(Owner());
    // m_sign holds the sign already applied, so enabling again on the same side multiplies by -1 *
    // -1 = 1 and changes nothing.
    MyJoint->Motor.Speed *= sign * std::exchange(m_sign, sign);
}

}  // namespace Korvex
