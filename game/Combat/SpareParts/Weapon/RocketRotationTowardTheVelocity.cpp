/*
 * Turns the object against its body's velocity after each update: in flight straight up, its x
 * axis points straight down.
 */
#include "game/Combat/SpareParts/Weapon/RocketRotationTowardTheVelocity.h"

namespace Korvex {

void RocketRotationTowardTheVelocity::OnLateUpdate() {
    if (ParentRB) Owner().SetRotation((-ParentRB->Velocity()).Degrees());
}

}  // namespace Korvex
