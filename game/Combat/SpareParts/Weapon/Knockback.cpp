/*
 * Answers each hit with two opposite impulses, one on the victim and one on the weapon, so that
 * their sum is zero.
 */
#include "game/Combat/SpareParts/Weapon/Knockback.h"

#include "engine/Physics/Body.h"
#include "game/Combat/DamageSystem/Health.h"

namespace Korvex {

void Knockback::OnCreate() {
    Owner().Require<Damage>().EventOnHit.Subscribe(this, &Knockback::Knock);
}

void Knockback::Knock(Health& victim) {
    const Object& weapon = Damage::GetHealthComp(&Owner())->Owner();
    // ToWorld maps a point, so the weapon's position is taken off again to leave a pure direction
    // and strength.
    const Vec2 impulse = weapon.WorldPose().ToWorld(Impulse) - weapon.Position();
    victim.Owner().Require<Body>().AddImpulse(impulse);
    weapon.Require<Body>().AddImpulse(-impulse);
}

}  // namespace Korvex
