#pragma once

#include <optional>
#include <vector>

#include "engine/Physics/Body.h"

class b2Joint;
struct b2JointDef;

namespace Engine {

/// Ties the body on its own object to another body; the two don't collide with each other.
///
/// It enters the world once both bodies have, takes their poses at that moment as its rest pose, and leaves with
/// either. Anchors and axes are in its own object's space, and are mirrored with it. Motor speeds and angular offsets
/// are not: game code reverses those itself. Frequencies are in hertz; a damping ratio of 1 just stops any swinging.
class Joint : public Component {
public:
    Ref<Body> ConnectedBody;

protected:
    /// Makes the solver's joints, with `Create` or `Share`.
    virtual void Connect(b2Body& own, b2Body& connected) = 0;
    /// Passes on, before each step, the values that may change.
    virtual void Drive(b2Joint& /*first*/) {}

    void Create(const b2JointDef& definition);
    /// A shared joint lasts until the last of its users has left.
    void Share(b2Joint& joint);
    /// An axis of its object as a unit vector of its body.
    Vec2 AxisInBody(Vec2 axis) const;

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;

    void Sync();
    void Enter();
    void Leave();

    std::vector<b2Joint*> m_joints;
    Body *m_own = nullptr, *m_connected = nullptr;  // while it is in the world
};

/// Rigid, and welded midway between the two bodies. Two of them between the same bodies hold, and cost, like one.
class FixedJoint : public Joint {
public:
    float Frequency = 0;  // 0 for no give at all
    float DampingRatio = 0;

private:
    void Connect(b2Body& own, b2Body& connected) override;
};

/// Both values may change at any time.
struct JointMotor {
    float Speed = 0;      // degrees a second, positive clockwise
    float MaxTorque = 0;  // 0 for no motor
};

/// On the chassis: carries the connected body, the wheel, by its centre on a suspension, and turns it.
class WheelJoint : public Joint {
public:
    JointMotor Motor;
    Vec2 Axis{0, 1};  // of the suspension
    float Frequency = 6, DampingRatio = 0.7f;
    std::optional<float> Travel;  // the farthest that the wheel moves either way

private:
    void Connect(b2Body& own, b2Body& connected) override;
    void Drive(b2Joint& first) override;
};

/// On the piece that turns: pins it to the connected body. Its motor turns this piece.
class HingeJoint : public Joint {
public:
    JointMotor Motor;
    Vec2 Anchor;
    /// The least and the most degrees, counter-clockwise, from the rest pose; mirrored with the object.
    std::optional<Vec2> Limits;

private:
    void Connect(b2Body& own, b2Body& connected) override;
    void Drive(b2Joint& first) override;
};

/// Holds its body on a straight rail of the connected body, without turning, and springs back to the rest pose.
class SpringJoint : public Joint {
public:
    Vec2 Axis{0, 1};
    float Frequency = 4, DampingRatio = 0.3f;
    Vec2 Travel{-0.5f, 0.5f};  // the least and the most along the axis

private:
    void Connect(b2Body& own, b2Body& connected) override;
};

/// On the piece that moves: pulls it, with limited strength, to an offset from its rest pose on the connected body.
class RelativeJoint : public Joint {
public:
    // These two may change at any time.
    Vec2 LinearOffset;        // along its own axes at rest; mirrored with the object
    float AngularOffset = 0;  // degrees counter-clockwise

    float MaxForce = 1000, MaxTorque = 1000;
    float Correction = 0.3f;  // the share of the error that it mends in a step

private:
    void Connect(b2Body& own, b2Body& connected) override;
    void Drive(b2Joint& first) override;

    Vec2 m_restPosition;  // in the connected body
    float m_restRadians = 0;
    Vec2 m_signs;  // of the object's scale
};

}  // namespace Engine
