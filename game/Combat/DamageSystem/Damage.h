#pragma once

#include <string>
#include <unordered_map>

#include "engine/Physics/Collider.h"
#include "game/Prelude.h"

namespace Korvex {

class Health;

/// Hurts whatever its colliders touch, on either side of the fight. A solid collider hits once for each collision;
/// a trigger hits on entry and then again and again while the overlap lasts.
class Damage : public Component, public ContactListener {
public:
    int Amount = 10;
    bool bDestroyAfterImpact = false;  // removes its object after a solid collision
    bool bExplosion = false;           // a solid collision also pushes the other body away
    float ExplosionForce = 500;
    float ExplosionRadius = 1;             // beyond it the push weakens
    float TriggerStayDamagePeriod = 0.5f;  // seconds
    std::string SpawnOnDestroy;            // a pool's tag, or empty
    /// It has hit something that has health.
    Event<Health&> EventOnHit;

    /// Nothing happens without a health.
    void ApplyDamage(Health* health, Vec2 contactPoint);
    /// The health on that object, or the nearest above it.
    static Health* GetHealthComp(const Object* object);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void ExplosionRoutine(const Object& other) const;
    void TriggerHit(const Collider& other);

    std::unordered_map<std::uint64_t, double> TriggerStayElapsedTimeTable;  // when each collider was last hit
};

}  // namespace Korvex
