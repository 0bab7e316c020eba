/*
 * Builds Box2D joints between two bodies and keeps their changeable values current. `Sync` notices
 * when `ConnectedBody` differs from the body now joined, leaves and enters anew, then lets `Drive`
 * update the first joint. `Enter` waits until both bodies are in the world, and each kind of joint
 * fills in its definitions in `Connect`. Box2D joints carry a count of their users, so that
 * `Leave` destroys one only with its last user.
 */
#include "engine/Physics/Joint.h"

#include "engine/Physics/Simulation.h"

namespace Engine {

using namespace Solver;

namespace {

/// Kept in the joint's user data.
uintptr_t& UserCount(b2Joint& joint) {
    return joint.GetUserData().pointer;
}

// `MotorizedJoint` must be the actual type of the joint, as the cast is unchecked.
template <class MotorizedJoint>
void RunMotor(b2Joint& joint, const JointMotor& motor) {
    auto& motorized = static_cast<MotorizedJoint&>(joint);
    motorized.EnableMotor(motor.MaxTorque > 0);
    motorized.SetMaxMotorTorque(NotNegative(motor.MaxTorque));
    // Box2D counts counter-clockwise as positive, so 180 degrees a second becomes minus pi
    // radians.
    motorized.SetMotorSpeed(-Bounded(motor.Speed) * DegToRad);
}

/// Lets `carried` slide on a spring along a world axis through its centre, and turn freely.
b2WheelJointDef Suspension(b2Body& carrier, b2Body& carried, b2Vec2 axis, float frequency, float dampingRatio) {
    b2WheelJointDef definition;
    definition.Initialize(&carrier, &carried, carried.GetWorldCenter(), axis);
    // Works out the stiffness from the masses that the bodies have now; a later change of mass
    // doesn't adjust it. Frequency 0 gives stiffness 0, which means no spring.
    b2LinearStiffness(definition.stiffness, definition.damping, NotNegative(frequency), NotNegative(dampingRatio),
                      &carrier, &carried);
    return definition;
}

// Box2D wants the lower limit first, but a mirror swaps them: (-30, 60) times -1 is (30, -60), and
// comes out as (-60, 30).
std::pair<float, float> Ordered(Vec2 range) {
    return std::minmax({Bounded(range.x), Bounded(range.y)});
}

}  // namespace

void Joint::OnEnable() {
    Simulation::Get().Add(*this);
}

void Joint::OnDisable() {
    Leave();
    Simulation::Get().Remove(*this);
}

void Joint::Sync() {
    if (ConnectedBody.Get() != m_connected) {
        Leave();
        Enter();
    }
    // Also runs right after entering, so a new joint has its motor values or offsets before it is
    // first solved.
    if (m_connected) Drive(*m_joints.front());
}

void Joint::Enter() {
    // `m_connected` stays null, so the next `Sync` tries again.
    if (!ConnectedBody || !ConnectedBody->m_body) return;
    Body* own = Owner().Get<Body>();
    if (!own || own == ConnectedBody) {
        LogError("A joint needs a body on its own object, and another one to connect.");
        // Makes it equal to the null `m_connected`, so the error isn't logged again by each
        // `Sync`.
        ConnectedBody = nullptr;
        return;
    }
    if (!own->m_body) return;

    m_own = own;
    m_connected = ConnectedBody;
    Connect(*m_own->m_body, *m_connected->m_body);
    // Box2D leaves sleeping bodies asleep, though they may now be pulled.
    for (Body* body : {m_own, m_connected}) body->m_body->SetAwake(true);
}

// Both bodies must still be in the world: Box2D destroys a body's joints along with it, which
// would leave `m_joints` dangling.
void Joint::Leave() {
    if (!m_connected) return;
    for (b2Joint* joint : m_joints) {
        if (--UserCount(*joint) == 0) Simulation::Get().SolverWorld().DestroyJoint(joint);
    }
    m_joints.clear();

    // The two may collide from now on, but Box2D only looks at shapes that have moved.
    for (b2Fixture* fixture = m_own->m_body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->Refilter();
    }
    m_own = m_connected = nullptr;
}

void Joint::Create(const b2JointDef& definition) {
    Share(*Simulation::Get().SolverWorld().CreateJoint(&definition));
}

void Joint::Share(b2Joint& joint) {
    ++UserCount(joint);
    m_joints.push_back(&joint);
}

Vec2 Joint::AxisInBody(Vec2 axis) const {
    // Scale can flip the axis: (1, 0) on an object scaled (-1, 1) becomes (-1, 0). An axis of no
    // length falls back to up.
    const Vec2 direction = (Bounded(axis) * Owner().WorldScale()).Normalized();
    return direction == Vec2{} ? Vec2{0, 1} : direction;
}

void FixedJoint::Connect(b2Body& own, b2Body& connected) {
    for (b2JointEdge* edge = own.GetJointList(); edge; edge = edge->next) {
        // The weld keeps the stiffness and damping of the joint that made it; those of later
        // sharers have no effect.
        if (edge->other == &connected && edge->joint->GetType() == e_weldJoint) return Share(*edge->joint);
    }
    b2WeldJointDef weld;
    weld.Initialize(&own, &connected, 0.5f * (own.GetPosition() + connected.GetPosition()));
    // A frequency of 0 gives stiffness 0, which Box2D's weld takes as fully rigid.
    b2AngularStiffness(weld.stiffness, weld.damping, NotNegative(Frequency), NotNegative(DampingRatio), &own,
                       &connected);
    Create(weld);
}

void WheelJoint::Connect(b2Body& own, b2Body& connected) {
    const b2Vec2 axis = own.GetWorldVector(ToSolver(AxisInBody(Axis)));
    b2WheelJointDef wheel = Suspension(own, connected, axis, Frequency, DampingRatio);
    // Without a spring the wheel would slide off, so it gets no travel at all.
    const std::optional<float> travel = wheel.stiffness > 0 ? Travel : 0.f;
    // With a spring, a `Travel` of 0.2 allows -0.2 to 0.2, and none leaves the wheel unlimited.
    wheel.enableLimit = travel.has_value();
    wheel.upperTranslation = NotNegative(travel.value_or(0));
    wheel.lowerTranslation = -wheel.upperTranslation;
    Create(wheel);
}

void WheelJoint::Drive(b2Joint& first) {
    RunMotor<b2WheelJoint>(first, Motor);
}

void HingeJoint::Connect(b2Body& own, b2Body& connected) {
    b2RevoluteJointDef hinge;
    // The connected body comes first because Box2D measures angle and motor speed of the second
    // body relative to the first. The anchor is scaled here, as Box2D's bodies have no scale.
    hinge.Initialize(&connected, &own, own.GetWorldPoint(ToSolver(Bounded(Anchor * Owner().WorldScale()))));
    if (Limits) {
        hinge.enableLimit = true;
        const float sense = Owner().WorldPose().Mirrors() ? -1 : 1;
        std::tie(hinge.lowerAngle, hinge.upperAngle) = Ordered(*Limits * (sense * DegToRad));
    }
    Create(hinge);
}

void HingeJoint::Drive(b2Joint& first) {
    RunMotor<b2RevoluteJoint>(first, Motor);
}

void SpringJoint::Connect(b2Body& own, b2Body& connected) {
    const b2Vec2 axis = own.GetWorldVector(ToSolver(AxisInBody(Axis)));
    b2PrismaticJointDef rail;
    // Translation is 0 at the present pose, so the limits count from the rest pose.
    rail.Initialize(&connected, &own, own.GetWorldCenter(), axis);
    rail.enableLimit = true;
    std::tie(rail.lowerTranslation, rail.upperTranslation) = Ordered(Travel);
    Create(rail);
    // Box2D's rail has no spring of its own.
    Create(Suspension(connected, own, axis, Frequency, DampingRatio));
}

void RelativeJoint::Connect(b2Body& own, b2Body& connected) {
    b2MotorJointDef motor;
    motor.Initialize(&connected, &own);
    motor.maxForce = NotNegative(MaxForce);
    motor.maxTorque = NotNegative(MaxTorque);
    // Spreads the correction over the sub-steps, each of which mends a share of what is left. With
    // 4 of them, 0.3 would become about 0.085, and 0.915 to the fourth power leaves 0.7 of the
    // error.
    motor.correctionFactor = 1 - std::pow(1 - Bounded(Correction, 0, 1), 1.f / SubSteps);
    Create(motor);

    const Vec2 scale = Owner().WorldScale();
    // Only the signs are kept: a mirror turns the offset round, but size doesn't stretch it.
    m_signs = {std::copysign(1.f, scale.x), std::copysign(1.f, scale.y)};
    m_restPosition = FromSolver(motor.linearOffset);
    m_restRadians = motor.angularOffset;
}

void RelativeJoint::Drive(b2Joint& first) {
    auto& motor = static_cast<b2MotorJoint&>(first);
    // Turns the offset from the object's axes at rest into the connected body's: at a rest angle
    // of 90 degrees, (1, 0) becomes (0, 1).
    const Vec2 offset = (Bounded(LinearOffset) * m_signs).Rotated(m_restRadians * RadToDeg);
    motor.SetLinearOffset(ToSolver(m_restPosition + offset));
    motor.SetAngularOffset(m_restRadians + Bounded(AngularOffset) * DegToRad);
}

}  // namespace Engine
