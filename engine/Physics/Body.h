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
    float LinearDrag = 0, AngularDrag = 0.05f;
    bool Bullet = false;  // never tunnels, not even through moving bodies

    /// Switched off, it stands still and touches nothing. It keeps its velocities and joints, and goes on as before.
    bool Simulated() const;
    void SetSimulated(bool simulated);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const;

    /// At the centre of mass.
    void AddImpulse(Vec2 impulse);
    void AddAngularImpulse(float impulse);
    /// Acts for the whole of the next physics step.
    void AddForce(Vec2 force);
};

/// Pushes the body on its object in every step.
class ConstantForce : public Component {
public:
    /// Along the body's turned axes. Like `Object::Right` it knows nothing of mirrors: reverse it yourself.
    Vec2 RelativeForce;

private:
    void OnFixedUpdate() override;
};

}  // namespace Engine
