/*
 * Turns the object along its step since the stored position on each update; a zero step leaves the
 * rotation as it is.
 */
#include "game/Combat/VFX/OrientTowardTheMoveDirection.h"

namespace Korvex {

void OrientTowardTheMoveDirection::OnStart() {
    prevPos = Owner().Position();
}

void OrientTowardTheMoveDirection::OnUpdate() {
    const Vec2 direction = (Owner().Position() - prevPos).Normalized();
    if (direction == Vec2{}) return;
    Owner().SetRotation(direction.Degrees());
    prevPos = Owner().Position();
}

}  // namespace Korvex
