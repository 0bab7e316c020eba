#pragma once

#include <vector>

#include "engine/Physics/Collider.h"
#include "engine/Physics/Solver.h"

namespace Engine {

/// Remembers which colliders touch, and tells the listeners of changes after each step. For this folder only.
///
/// A touch ends only when a whole step has passed without it. So it outlasts Box2D's own contacts, which flicker
/// between sub-steps and are dropped whenever a shape is rebuilt or a body is switched off.
class Contacts final : public b2ContactListener {
public:
    static Collider& ColliderOf(b2Fixture& fixture);

    bool OverlappedInThisStep(const Collider& trigger, const Collider& solid);
    void NoteOverlap(Collider& trigger, Collider& solid);

    /// Closes the step. Listeners may change the scene in any way.
    void Deliver();
    /// Ends the touches of a collider that leaves the world.
    void Forget(Collider& collider);
    /// Reports at once the overlaps that it has left, since it won't be there after the next step.
    void DeliverExitsOf(const Collider& collider);

private:
    struct Touch {
        Collider *A, *B;
        bool Overlap = false;   // of a trigger
        bool Pressing = false;  // Box2D has a contact for it now
        bool Seen = true;       // in this step
        bool New = true;
        bool Announced = false;
        Vec2 Point;
        float Speed = 0;
    };

    /// `Left` is an exit that only A hears of, because B has left the world.
    enum class Kind { Collision, Enter, Stay, Exit, Left };

    struct Report {
        Kind What;
        Ref<Collider> A, B;
        Vec2 Point;
        float Speed = 0;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    Touch* Find(const Collider& a, const Collider& b);
    void Review(Touch& touch);
    void Deliver(const Report& report);
    static void Tell(const Collider& side, Collider& other, const Report& report);

    std::vector<Touch> m_touches;
    std::vector<Report> m_pending, m_delivering;
};

}  // namespace Engine
