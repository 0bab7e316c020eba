/*
 * `RotateBy` puts x and y into the tilt and z into the local or world rotation; `Rotate` feeds it
 * speed times frame time.
 */
#include "framework/UI/GeneralHelpers/Rotate.h"

namespace NoxPlugin {

void RotateBy(Object& Target, Vec3 Angles, ESpace Space) {
    const Vec2 tilt = Target.Tilt() + Vec2{Angles.x, Angles.y};
    // Wrapped: a tilt of 350 turned by 20 becomes 10.
    Target.SetTilt({Repeat(tilt.x, 360), Repeat(tilt.y, 360)});
    if (Space == ESpace::Self) {
        Target.SetLocalRotation(Target.LocalRotation() + Angles.z);
    } else {
        Target.SetRotation(Target.Rotation() + Angles.z);
    }
}

void Rotate::OnStart() {
    // Checked only here, so a speed given later also needs the component enabled again.
    if (RotateSpeed == Vec3{}) SetEnabled(false);
}

void Rotate::OnUpdate() {
    RotateBy(Owner(), RotateSpeed * (ignoreTimescale ? Time::UnscaledDelta() : Time::Delta()), Space);
}

}  // namespace NoxPlugin
