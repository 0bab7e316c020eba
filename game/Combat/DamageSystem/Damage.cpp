/*
 * Turns physics contacts into hits. Solid collisions and triggers both end in ApplyDamage, which
 * tells the health, takes a hit effect from the pool and then informs the listeners. Triggers pass
 * through TriggerHit first, which notes the time of each hit so that OnTriggerStay can space out
 * the next ones.
 */
#include "game/Combat/DamageSystem/Damage.h"

#include "engine/Physics/Body.h"
#include "framework/ObjectPool/TheObjectPool.h"
#include "framework/Utils/ExtensionMethods.h"
#include "game/Combat/CombatConstants.h"
#include "game/Combat/DamageSystem/Health.h"

namespace Korvex {

void Damage::ApplyDamage(Health* health, Vec2 contactPoint) {
    if (!health) return;
    health->OnDamage(this);
    TheObjectPool::Get(CombatPool::Hit, contactPoint, 0);
    EventOnHit(*health);
}

Health* Damage::GetHealthComp(const Object* object) {
    return object ? object->GetInParents<Health>() : nullptr;
}

void Damage::OnEnable() {
    TriggerStayElapsedTimeTable.clear();
}

void Damage::OnDisable() {
    TriggerStayElapsedTimeTable.clear();
}

void Damage::OnCollisionEnter(const Collision& collision) {
    const Object& other = collision.Other.Owner();
    if (bExplosion) ExplosionRoutine(other);
    ApplyDamage(GetHealthComp(&other), collision.Point);
    // This also runs when the other object has no health.
    if (bDestroyAfterImpact) {
        TheObjectPool::Get(SpawnOnDestroy, Owner().Position(), 0);
        ExtensionMethods::CustomDestroy(&Owner());
    }
}

void Damage::OnTriggerEnter(Collider& other) {
    TriggerHit(other);
}

void Damage::OnTriggerStay(Collider& other) {
    // Only a collider whose entry found a health is in the table, so others leave here without a
    // search up their parents.
    const auto lastHit = TriggerStayElapsedTimeTable.find(other.Life().Id());
    if (lastHit == TriggerStayElapsedTimeTable.end()) return;

    // The slack keeps rounding from making a period one step longer.
    constexpr double Slack = 1e-4;
    // With a period of 0.5, a collider last hit at 3.0 is hit again from 3.4999 on.
    if (Time::SinceSceneLoad() - lastHit->second + Slack >= TriggerStayDamagePeriod) TriggerHit(other);
}

void Damage::ExplosionRoutine(const Object& other) const {
    auto* body = other.Get<Body>();
    if (!body) return;
    const Vec2 away = other.Position() - Owner().Position();
    const float distance = away.Length();
    // Full force up to ExplosionRadius, then weaker in proportion: a radius of 1 and a distance of
    // 4 give 0.25. The test keeps a zero distance out of the division.
    const float strength = distance > 0 ? Clamp01(ExplosionRadius / distance) : 1;
    body->AddForce(away.Normalized() * ExplosionForce * strength);
}

void Damage::TriggerHit(const Collider& other) {
    Health* health = GetHealthComp(&other.Owner());
    if (!health) return;
    TriggerStayElapsedTimeTable[other.Life().Id()] = Time::SinceSceneLoad();
    ApplyDamage(health, other.Owner().Position());
}

}  // namespace Korvex
