/*
 * Turns a collider's form into Box2D shapes and keeps them in step with its object. `Sync` finds
 * the body, works out the pose within it and calls `Place` when the pose or layer has changed. A
 * solid form becomes a fixture on a Box2D body, while a trigger only keeps its shape here. `Leave`
 * undoes this and makes `Contacts` forget the collider's touches, so deactivation has to come
 * before `OnDestroy` delivers the exits queued by it.
 */
#include "engine/Physics/Collider.h"

#include "engine/Physics/Simulation.h"

namespace Engine {

using namespace Solver;

namespace {

std::unique_ptr<b2Shape> MakeCircle(const Shape& form, const Pose& pose) {
    const Vec2 center = pose.ToWorld(form.Center);
    // The larger scale counts, as a circle can't become an ellipse: radius 0.5 at scale (-2, 1)
    // gives 1.
    const float radius = form.Radius * std::max(std::abs(pose.Scale.x), std::abs(pose.Scale.y));
    // Written as a negated range so that a NaN radius is refused too.
    if (!InRange(center, LargestDistance) || !(radius >= b2_linearSlop && radius <= LargestDistance)) return nullptr;

    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = ToSolver(center);
    circle->m_radius = radius;
    return circle;
}

std::unique_ptr<b2Shape> MakePolygon(const Shape& form, const Pose& pose) {
    const int count = int(form.Corners.size());
    if (count < 3 || count > b2_maxPolygonVertices) return nullptr;

    b2Vec2 corners[b2_maxPolygonVertices];
    float width = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = pose.ToWorld(form.Center + form.Corners[i]);
        if (!InRange(corner, LargestDistance)) return nullptr;
        corners[i] = ToSolver(corner);
        for (int j = 0; j < i; ++j) {
            const float distance = b2Distance(corners[i], corners[j]);
            if (distance < b2_linearSlop) return nullptr;
            width = std::max(width, distance);
        }
    }
    float area = 0;
    for (int i = 2; i < count; ++i) area += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]) / 2;
    // Refuses slivers that are nearly a line. Corners (0, 0), (1, 0) and (0.5, 0.008) have area
    // 0.004 and width 1, which is below 1 times the usual slop of 0.005. The sign of the area only
    // tells the winding, which a mirror reverses.
    if (std::abs(area) < width * b2_linearSlop) return nullptr;

    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(corners, count);  // takes the hull, so a mirror's reversed winding is no matter
    return polygon;
}

/// Allows for the rounding in a pose that is worked out from two moving ones.
bool Near(const Pose& a, const Pose& b) {
    // Compares directions instead of angles, so 359.99 and 0.01 degrees count as near.
    return InRange(a.Position - b.Position, 2e-3f) && InRange(a.Right() - b.Right(), 1e-3f) &&
           InRange(a.Scale - b.Scale, 1e-4f);
}

}  // namespace

Shape Shape::Circle(float radius, Vec2 center) {
    return {.Radius = radius, .Center = center};
}

Shape Shape::Box(Vec2 size, Vec2 center) {
    const Vec2 half = size / 2;
    return {.Center = center, .Corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

Shape Shape::Polygon(std::vector<Vec2> corners) {
    return {.Corners = std::move(corners)};
}

Collider::Collider(Shape form) : Form(std::move(form)) {}

// Defined here, where `b2Shape` is a complete type that `m_sensor` can delete.
Collider::~Collider() = default;

Body* Collider::AttachedBody() const {
    return Owner().GetInParents<Body>();
}

void Collider::OnEnable() {
    m_complained = false;
    Simulation::Get().Add(*this);
}

void Collider::OnDisable() {
    Leave();
    Simulation::Get().Remove(*this);
}

void Collider::OnDestroy() {
    Simulation::Get().Touches().DeliverExitsOf(*this);
}

void Collider::Sync() {
    if (!m_inWorld) {
        Body* body = AttachedBody();
        // Waits for the body to enter first; a later `Sync` tries again. Going on without it would
        // make the collider static.
        if (body && !body->m_body) return;
        m_body = body;
        m_family = Owner().GetInParents<CollisionFamily>();
    }
    const Pose pose = PoseInBody();
    const int layer = std::clamp(Owner().Layer, 0, Simulation::LayerCount - 1);
    // Compares with the pose last placed, not that of the last call, so slow drift adds up until
    // it passes the tolerance.
    if (m_inWorld && layer == m_layer && Near(pose, m_placed)) return;

    // Set even if `Place` then finds the shape degenerate, so it isn't built again until the pose
    // or layer changes.
    m_inWorld = true;
    m_layer = layer;
    Place(pose);
}

void Collider::Leave() {
    if (!m_inWorld) return;
    // Needs `m_body` to have the body weighed again, so that is cleared last.
    RemoveShape();
    Simulation::Get().Touches().Forget(*this);
    m_inWorld = false;
    m_body = nullptr;
}

/// Box2D's bodies have no scale, so all of the world scale is in this pose.
Pose Collider::PoseInBody() const {
    const Pose& own = Owner().WorldPose();
    if (!m_body) return own;

    Pose pose;
    if (&m_body->Owner() != &Owner()) {
        Pose body = m_body->Owner().WorldPose();
        // Without its scale, the body's space measures in world units: a body at (10, 0) with
        // scale 2 sees a collider at (12, 0) at (2, 0), not (1, 0).
        body.Scale = {1, 1};
        pose = Pose(body.ToLocal(own.Position), own.Rotation() - body.Rotation());
    }
    pose.Scale = own.Scale;
    return pose;
}

void Collider::Place(const Pose& pose) {
    RemoveShape();
    m_placed = pose;

    std::unique_ptr<b2Shape> shape = Form.Radius > 0 ? MakeCircle(Form, pose) : MakePolygon(Form, pose);
    if (!shape) {
        if (!std::exchange(m_complained, true)) LogError("A collider's shape is degenerate.");
        return;
    }
    if (IsTrigger) {
        m_sensor = std::move(shape);
        return;
    }

    b2FixtureDef definition;
    // Box2D copies the shape, so ours may go at the end of this method.
    definition.shape = shape.get();
    definition.friction = NotNegative(Friction);
    definition.restitution = Bounded(Bounciness, 0, 1);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_fixture = Simulation::Get().CarrierOf(*this).CreateFixture(&definition);

    if (m_body && m_body->IsDynamic()) {
        // The solid shapes decide how the mass is spread, so the body must be weighed again.
        m_body->m_weighed = false;
        m_body->m_body->SetAwake(true);
    } else {
        Simulation::Get().WakeAll();  // a sleeper would not notice it
    }
}

void Collider::RemoveShape() {
    m_sensor.reset();
    if (!m_fixture) return;
    b2Body* carrier = m_fixture->GetBody();
    // Box2D ends the fixture's contacts within this call, and `Contacts::EndContact` still reaches
    // this collider through the user data.
    carrier->DestroyFixture(std::exchange(m_fixture, nullptr));
    if (m_body) m_body->m_weighed = false;
}

bool Collider::Paused() const {
    return m_body && !m_body->Simulated();
}

void Physics::IgnoreCollision(Collider& a, Collider& b) {
    Simulation::Get().Ignore(a, b);
}

bool Physics::IgnoresCollision(const Collider& a, const Collider& b) {
    return Simulation::Ignores(a, b);
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
    Simulation::Get().SetLayersCollide(a, b, collide);
}

void Physics::SetGravity(Vec2 gravity) {
    Simulation::Get().SolverWorld().SetGravity(ToSolver(Bounded(gravity)));
    // Box2D doesn't apply gravity to sleeping bodies, so they would hang on under the old one.
    Simulation::Get().WakeAll();
}

}  // namespace Engine
