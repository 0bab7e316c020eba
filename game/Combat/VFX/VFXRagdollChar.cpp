/*
 * Sets up the pilot's limbs at creation, throws the body on request, and switches the simulation
 * of all bodies on and below the object.
 */
#include "game/Combat/VFX/VFXRagdollChar.h"

#include "engine/Physics/Body.h"
#include "engine/Physics/Collider.h"

namespace Korvex {

namespace {

constexpr float ThrowSpread = 15;  // degrees to either side of straight up

}  // namespace

void VFXRagdollChar::OnCreate() {
    std::vector<Collider*> limbs;
    for (const Object* child : Owner().Children()) {
        auto* limb = child->Get<Collider>();
        if (!limb) continue;
        // Each limb is paired with those found before it, so every pair is covered once: three
        // limbs make three pairs.
        for (Collider* earlier : limbs) Physics::IgnoreCollision(*earlier, *limb);
        limbs.push_back(limb);
    }
}

void VFXRagdollChar::Explode(float explosionForce) {
    auto& body = Owner().Require<Body>();
    const Vec2 direction = Vec2{0, 1}.Rotated(Random::Range(-ThrowSpread, ThrowSpread));
    // Multiplying by the mass gives heavy and light bodies the same change of speed.
    body.AddImpulse(direction * 2 * explosionForce * body.Mass);
    body.AddAngularImpulse(float(Random::Range(-1, 2)) * explosionForce);
}

void VFXRagdollChar::ToggleSimulation(bool bEnable) {
    for (Body* body : Owner().GetAllInChildren<Body>()) body->SetSimulated(bEnable);
}

}  // namespace Korvex
