#pragma once

#include "engine/Core/Object.h"

class b2Body;

namespace Engine {

/// Lets physics move its object. One cell is one unit.
///
/// A body enters the world after its object is activated, from the pose that the object then has; a negative world
/// scale mirrors its shapes, and the anchors and axes of its joints. Moving its object later puts it there at once.
/// Deactivating forgets its velocities.
class Body : public Component {
public:
    /// A kinematic body follows its object, and pushes what is in its way.
    enum class Kind { Dynamic, Kinematic };

    // Read when it enters the world.
    Kind Type = Kind::Dynamic;
    float Mass = 1;
    float InertiaScale = 1;  // times the inertia of its solid shapes at that mass, or of one cell if it has none
    float GravityScale = 1;
    float AngularDrag = 0.05f;
    bool Bullet = false;  // never tunnels, not even through moving bodies

    /// Switched off, it stands still and touches nothing. It keeps its velocities and joints, and goes on as before.
    bool Simulated() const { return m_simulated; }
    void SetSimulated(bool simulated) { m_simulated = simulated; }

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const;

    /// At the centre of mass.
    void AddImpulse(Vec2 impulse);
    void AddAngularImpulse(float impulse);
    /// Acts for the whole of the next physics step. A body that is switched off takes no force.
    void AddForce(Vec2 force);

private:
    friend class Collider;
    friend class Joint;
    friend class Simulation;

    /// A pose whose angle counts whole turns, so that two of them can be blended.
    struct Placement {
        Vec2 Position;
        float Radians = 0;

        bool operator==(const Placement&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Enter();
    void Leave();
    /// Gives it its mass, spread over its solid shapes.
    void Weigh();
    /// Takes over what game code has done to the object's pose.
    void FollowObject();
    bool Moves() const;
    void BeginSolving();
    void MoveObject();
    void Interpolate(float fraction);

    Placement Solved() const;
    bool IsDynamic() const;
    bool ObjectWasMoved() const;
    bool Accepts(Vec2 value) const;

    b2Body* m_body = nullptr;  // while it is in the world
    Pose m_seen;               // the object's, when the two last agreed
    Placement m_previous, m_current;
    Vec2 m_entryVelocity, m_force;
    int m_depth = 0;  // in the tree
    bool m_simulated = true, m_weighed = false, m_complained = false;
};

/// Pushes the body on its object in every step.
class ConstantForce : public Component {
public:
    /// Along the body's turned axes. Like `Object::Right` it knows nothing of mirrors: reverse it yourself.
    Vec2 RelativeForce;

private:
    void OnFixedUpdate() override;

    Ref<Body> m_body;
};

}  // namespace Engine
