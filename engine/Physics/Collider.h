#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Object.h"

class b2Fixture;
class b2Shape;

namespace Engine {

class Body;
class CollisionFamily;

/// In the space of the collider's object.
struct Shape {
    float Radius = 0;  // above 0 for a circle
    Vec2 Center;
    std::vector<Vec2> Corners;  // convex, 3 to 8 of them

    static Shape Circle(float radius, Vec2 center = {});
    static Shape Box(Vec2 size, Vec2 center = {});
    static Shape Polygon(std::vector<Vec2> corners);
};

/// A shape that collides, on its object's layer. It belongs to the nearest body on or above its object, and follows
/// its object within that body; without a body it is static. A degenerate shape is an error line and touches nothing.
class Collider : public Component {
public:
    // Read when it enters the world.
    Shape Form;
    bool IsTrigger = false;  // reports overlaps with solid colliders, and pushes nothing
    float Friction = 0.4f, Bounciness = 0;
    bool SparesFamily = false;  // never meets the colliders below the same `CollisionFamily`

    explicit Collider(Shape form);
    ~Collider() override;

    /// None for a static collider.
    Body* AttachedBody() const;

private:
    friend class Contacts;
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Enters the world if it can, and keeps up with its object.
    void Sync();
    void Leave();
    Pose PoseInBody() const;
    void Place(const Pose& pose);
    void RemoveShape();
    bool Paused() const;

    Body* m_body = nullptr;
    Ref<CollisionFamily> m_family;
    std::vector<Ref<Collider>> m_ignored;
    std::unique_ptr<b2Shape> m_sensor;  // a trigger's shape, which the solver never sees
    b2Fixture* m_fixture = nullptr;     // a solid one's
    Pose m_placed;
    int m_layer = 0;
    bool m_inWorld = false, m_complained = false;
};

/// Marks all below its object as belonging together; see `Collider::SparesFamily`.
class CollisionFamily : public Component {};

struct Collision {
    Collider& Other;
    Vec2 Point;   // the first point of contact
    float Speed;  // at which the two were closing in
};

/// What a component hears of contacts, by deriving from this.
///
/// Contacts are delivered after the step, to enabled listeners on the collider's object and on its body's, if both
/// sides are still active by then. Both sides hear of a contact. An overlap ends, and is reported as ended to the side
/// that is left, when the other side is deactivated or destroyed. While a body is not simulated its contacts are on
/// hold: they neither end, nor begin again afterwards.
struct ContactListener {
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every later step of an overlap, also with a sleeping body.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

namespace Physics {
/// For as long as both exist, whether they are active or not.
void IgnoreCollision(Collider& a, Collider& b);
bool IgnoresCollision(const Collider& a, const Collider& b);
/// At first every layer meets every other.
void SetLayersCollide(int a, int b, bool collide);
/// At first (0, -9.81).
void SetGravity(Vec2 gravity);
}  // namespace Physics

}  // namespace Engine
