#include "game/Combat/SpareParts/Weapon/SpawnProjectiles.h"

#include "engine/Physics/Body.h"
#include "framework/ObjectPool/TheObjectPool.h"

namespace Korvex {

void SpawnProjectiles::SpawnProjectile() {
    const Object* projectile = TheObjectPool::Get(ProjectileUID, Muzzle->Position(), 0);
    if (!projectile) return;
    Arm(*projectile);
    auto* body = projectile->Get<Body>();
    if (!body) return;

    // It starts at the gun's own speed, or a fast car would run into its shots.
    if (const auto* gun = Owner().Get<Body>()) body->SetVelocity(gun->Velocity());
    const Vec2 aim = Muzzle->Right() * Owner().WorldScale().x;
    body->AddImpulse(aim.Rotated(Random::Range(-SpreadingAngle, SpreadingAngle)) * Force);
    if (VFXGO) VFXGO->SetActive(true);
}

}  // namespace Korvex
