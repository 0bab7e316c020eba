#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/Core/Module.h"
#include "engine/Physics/Contacts.h"
#include "engine/Physics/Joint.h"

namespace Engine {

/// The inside of `PhysicsWorld`, for this folder only: the Box2D world, and the enabled components, which it lets in
/// and keeps in step with their objects.
class Simulation final : public Module<Simulation>, private b2ContactFilter {
public:
    static constexpr int LayerCount = 16;

    Simulation();

    void Step();
    void Interpolate(float fraction);
    double SolverSeconds() const { return m_solverSeconds; }

    void Add(Body& body);
    void Add(Collider& collider) { m_colliders.push_back(&collider); }
    void Add(Joint& joint) { m_joints.push_back(&joint); }
    void Remove(Body& body) { std::erase(m_bodies, &body); }
    void Remove(Collider& collider) { std::erase(m_colliders, &collider); }
    void Remove(Joint& joint) { std::erase(m_joints, &joint); }

    /// Lets in the bodies and colliders that are waiting.
    void Admit();
    /// Takes the body's colliders and joints out of the world. They enter again when they can.
    void Release(const Body& body);
    void WakeAll();

    void Ignore(Collider& a, Collider& b);
    static bool Ignores(const Collider& a, const Collider& b);
    void SetLayersCollide(int a, int b, bool collide);

    b2World& SolverWorld() { return m_world; }
    /// What holds a collider's shape: its body, or the one that all static colliders share.
    b2Body& CarrierOf(const Collider& collider) const;
    Contacts& Touches() { return m_contacts; }

private:
    void Solve();
    /// Finds what the triggers overlap now. Box2D's own sensors would miss sleeping and static bodies.
    void Sense();
    void Sense(Collider& trigger, const b2Fixture& fixture, Collider& solid);
    bool Meet(const Collider& a, const Collider& b) const;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    Contacts m_contacts;
    b2World m_world{{0, -9.81f}};
    b2Body* m_ground = nullptr;
    std::array<std::bitset<LayerCount>, LayerCount> m_layersApart;

    // In the order of activation, so that a run repeats; but a body comes after those above it in the tree.
    std::vector<Body*> m_bodies;
    std::vector<Collider*> m_colliders;
    std::vector<Joint*> m_joints;

    std::vector<Collider*> m_triggers;  // those that sense in this step
    double m_solverSeconds = 0;
};

}  // namespace Engine
