/*
 * Keeps an object and its Box2D body in step, in both directions. OnEnable only reports to
 * Simulation; Enter makes the solver body, and m_body is null before that and after Leave.
 * FollowObject carries the object's moves to the solver, BeginSolving hands over the gathered
 * force, and MoveObject brings the result back. m_seen is the pose that both sides last agreed on,
 * and a difference from it shows that something else moved the object.
 */
#include "engine/Physics/Body.h"

#include "engine/Core/Time.h"
#include "engine/Physics/Simulation.h"

namespace Engine {

using namespace Solver;

namespace {

constexpr float LeastMass = 1e-4f;
constexpr float CellInertia = 1.f / 6;  // of a unit square, for each unit of mass
/// A kinematic body that is moved farther than this in one step jumps there, and throws nothing aside.
constexpr float LongestPush = 2;

/// The angle that means the same as `degrees` and is nearest to `radians`: joints count whole turns.
float NearestAngle(float degrees, float radians) {
    // A body at 350 degrees whose object is set to 10 gets 370: a turn of 20 and not of -340.
    return radians + std::remainder(degrees * DegToRad - radians, 2 * Pi);
}

}  // namespace

Vec2 Body::Velocity() const {
    return m_body ? FromSolver(m_body->GetLinearVelocity()) : m_entryVelocity;
}

void Body::SetVelocity(Vec2 velocity) {
    if (!Accepts(velocity)) return;
    if (m_body) {
        m_body->SetLinearVelocity(ToSolver(velocity));
    } else {
        m_entryVelocity = velocity;
    }
}

float Body::AngularVelocity() const {
    return m_body ? m_body->GetAngularVelocity() * RadToDeg : 0;
}

void Body::AddImpulse(Vec2 impulse) {
    // A mass of 2 turns an impulse of 4 into a speed change of 2. A mass below LeastMass counts as
    // 1, the value that Enter gives it.
    SetVelocity(Velocity() + impulse / (Mass >= LeastMass ? Mass : 1));
}

void Body::AddAngularImpulse(float impulse) {
    if (!Accepts({impulse, 0})) return;
    if (!m_weighed) Simulation::Get().Admit();  // its inertia comes from its shapes
    if (m_body) m_body->ApplyAngularImpulse(impulse, true);
}

void Body::AddForce(Vec2 force) {
    // Gathered until BeginSolving hands the sum to Box2D and clears it, so a lasting force has to
    // be added in each step.
    if (m_simulated && ActiveAndEnabled() && Accepts(force)) m_force += force;
}

bool Body::Accepts(Vec2 value) const {
    if (!InRange(value)) LogError("A body can't be moved by ({}, {}).", value.x, value.y);
    return InRange(value) && Type == Kind::Dynamic;
}

void Body::OnEnable() {
    m_depth = 0;
    for (const Object* above = Owner().Parent(); above; above = above->Parent()) ++m_depth;
    m_complained = false;
    Simulation::Get().Add(*this);
}

void Body::OnDisable() {
    Leave();
    // Leave saves the velocity for a later Enter; clearing it afterwards makes a disabled body
    // start again from rest.
    m_entryVelocity = m_force = {};
    Simulation::Get().Remove(*this);
}

void Body::Enter() {
    m_seen = Owner().WorldPose();
    if (!InRange(m_seen)) {
        if (!std::exchange(m_complained, true)) LogError("A body's pose is out of range.");
        return;
    }
    // Written as a negated range so that a NaN fails it too.
    if (!(Mass >= LeastMass && Mass <= LargestValue)) {
        LogError("A body can't have a mass of {}.", Mass);
        Mass = 1;
    }

    b2BodyDef definition;
    definition.type = Type == Kind::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    definition.position = ToSolver(m_seen.Position);
    definition.angle = NearestAngle(m_seen.Rotation(), 0);
    definition.linearVelocity = ToSolver(m_entryVelocity);
    definition.gravityScale = Bounded(GravityScale);
    definition.angularDamping = NotNegative(AngularDrag);
    definition.bullet = Bullet;
    m_body = Simulation::Get().SolverWorld().CreateBody(&definition);
    m_previous = m_current = Solved();
}

void Body::Leave() {
    if (!m_body) return;
    Simulation::Get().Release(*this);
    // Read while m_body is still set, since Velocity() answers from m_entryVelocity without it.
    m_entryVelocity = Velocity();
    Simulation::Get().SolverWorld().DestroyBody(std::exchange(m_body, nullptr));
    m_weighed = false;
    Owner().DrawAt(std::nullopt);
}

void Body::Weigh() {
    float area = 0, moment = 0;
    b2Vec2 center(0, 0);
    for (const b2Fixture* fixture = m_body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData shape;
        fixture->GetShape()->ComputeMass(&shape, 1);
        area += shape.mass;
        moment += shape.I;
        center += shape.mass * shape.center;
    }
    if (area > 0) center *= 1 / area;

    // Box2D takes the inertia about the origin, and what is left of it about the centre has to survive rounding.
    const float offset = center.LengthSquared();
    // ComputeMass gives the moment about the body's origin, so the offset is taken off: a unit
    // square centred at (3, 0) has 1/6 + 9 - 9 = 1/6. Without shapes, CellInertia stands in.
    const float inertia = (area > 0 ? moment / area - offset : CellInertia) * NotNegative(InertiaScale);
    const float mass = Bounded(Mass, LeastMass);
    const b2MassData data{mass, center, mass * (std::max(inertia, 1e-4f * (1 + offset)) + offset)};
    m_body->SetMassData(&data);
    m_weighed = true;
}

void Body::FollowObject() {
    if (!m_body) return;
    const Pose& pose = Owner().WorldPose();
    // Its joints have to be made anew for a mirror image.
    if (!InRange(pose) || pose.Mirrors() != m_seen.Mirrors()) return Leave();

    // Otherwise a kinematic body would keep the last step's push after its object has stopped.
    if (!IsDynamic()) {
        m_body->SetLinearVelocity({0, 0});
        m_body->SetAngularVelocity(0);
    }
    if (!ObjectWasMoved()) return;
    m_seen = pose;

    const Placement now = Solved(), target{pose.Position, NearestAngle(pose.Rotation(), now.Radians)};
    const Vec2 way = target.Position - now.Position;
    // A move of 0.1 becomes a velocity of 0.1 / 0.02 = 5, which covers the way in one step and
    // pushes what is in it.
    if (!IsDynamic() && m_simulated && way.Length() <= LongestPush) {
        m_body->SetLinearVelocity(ToSolver(way / Time::FixedStep));
        m_body->SetAngularVelocity((target.Radians - now.Radians) / Time::FixedStep);
    } else {
        m_body->SetTransform(ToSolver(target.Position), target.Radians);
        m_body->SetAwake(true);
        // The next MoveObject takes this as the previous placement, so the jump isn't drawn as a
        // glide.
        m_current = target;
    }
}

bool Body::Moves() const {
    // A sleeping body counts only while a force is waiting to wake it.
    return m_body && m_simulated && (m_body->IsAwake() || m_force != Vec2{}) &&
           (IsDynamic() || Velocity() != Vec2{} || AngularVelocity() != 0);
}

void Body::BeginSolving() {
    if (!m_body) return;
    if (m_body->IsEnabled() != m_simulated) m_body->SetEnabled(m_simulated);
    if (m_simulated && m_force != Vec2{}) m_body->ApplyForceToCenter(ToSolver(std::exchange(m_force, {})), true);
}

void Body::MoveObject() {
    if (!IsDynamic()) return;
    m_previous = std::exchange(m_current, Solved());
    // The object of a body at rest is still carried off by a moving body above it.
    if (m_current == m_previous && !ObjectWasMoved()) return;
    // The pose is read back from the object, because setting it may round, and ObjectWasMoved
    // compares exactly.
    m_seen = Owner().SetPosition(m_current.Position).SetRotation(m_current.Radians * RadToDeg).WorldPose();
}

void Body::Interpolate(float fraction) {
    // A kinematic body's object is moved in every frame, and so is smooth as it is.
    if (!IsDynamic()) return;
    // Something moved the object since the last step, and a blend would draw it at its old place.
    if (ObjectWasMoved()) return Owner().DrawAt(std::nullopt);
    Owner().DrawAt(Pose(Lerp(m_previous.Position, m_current.Position, fraction),
                        Lerp(m_previous.Radians, m_current.Radians, fraction) * RadToDeg, Owner().WorldScale()));
}

Body::Placement Body::Solved() const {
    return {FromSolver(m_body->GetPosition()), m_body->GetAngle()};
}

bool Body::IsDynamic() const {
    return m_body && m_body->GetType() == b2_dynamicBody;
}

bool Body::ObjectWasMoved() const {
    const Pose& pose = Owner().WorldPose();
    return pose.Position != m_seen.Position || pose.Rotation() != m_seen.Rotation();
}

void ConstantForce::OnFixedUpdate() {
    // Looked up until a body is found, then kept.
    if (!m_body) m_body = Owner().Get<Body>();
    if (m_body) m_body->AddForce(RelativeForce.Rotated(Owner().Rotation()));
}

}  // namespace Engine
