/*
 * Turns Box2D's contact callbacks and the noted overlaps into one lasting record per pair of
 * colliders. `Deliver` closes a step: it reviews the records, queues reports, drops the touches
 * that are over, and only then calls listeners. Since listeners can change the scene, reports hold
 * references and most are checked against the touches again before they are told. `Forget` queues
 * the exits of a collider that leaves, for the next `Deliver` or for `DeliverExitsOf`.
 */
#include "engine/Physics/Contacts.h"

#include "engine/Physics/Body.h"

namespace Engine {

Collider& Contacts::ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

// Matches the pair in either order. The pointer holds only until `m_touches` next grows or
// shrinks.
Contacts::Touch* Contacts::Find(const Collider& a, const Collider& b) {
    for (Touch& touch : m_touches) {
        if ((touch.A == &a && touch.B == &b) || (touch.A == &b && touch.B == &a)) return &touch;
    }
    return nullptr;
}

bool Contacts::OverlappedInThisStep(const Collider& trigger, const Collider& solid) {
    const Touch* touch = Find(trigger, solid);
    return touch && touch->Seen;
}

void Contacts::NoteOverlap(Collider& trigger, Collider& solid) {
    if (Touch* touch = Find(trigger, solid)) {
        touch->Seen = true;
    } else {
        m_touches.push_back({.A = &trigger, .B = &solid, .Overlap = true});
    }
}

void Contacts::BeginContact(b2Contact* contact) {
    b2Fixture &first = *contact->GetFixtureA(), &second = *contact->GetFixtureB();
    Collider &a = ColliderOf(first), &b = ColliderOf(second);
    // A contact that comes back within the life of its touch is no new collision; point and speed
    // stay those of the first.
    if (Touch* touch = Find(a, b)) {
        touch->Pressing = touch->Seen = true;
        return;
    }

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Vec2 point = manifold.points[0];
    const b2Vec2 closing = first.GetBody()->GetLinearVelocityFromWorldPoint(point) -
                           second.GetBody()->GetLinearVelocityFromWorldPoint(point);
    // The normal points from the first fixture to the second, so closing in is positive: 3 units a
    // second towards a resting body gives 3, and moving apart gives 0.
    m_touches.push_back({.A = &a,
                         .B = &b,
                         .Pressing = true,
                         .Point = Solver::FromSolver(point),
                         .Speed = std::max(b2Dot(closing, manifold.normal), 0.f)});
}

void Contacts::EndContact(b2Contact* contact) {
    if (Touch* touch = Find(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()))) {
        touch->Pressing = false;
        // They did touch during this step, so the touch outlives it and can end in the next one at
        // the earliest.
        touch->Seen = true;
    }
}

void Contacts::Deliver() {
    for (Touch& touch : m_touches) Review(touch);
    std::erase_if(m_touches, [](const Touch& touch) { return !touch.A; });

    // Listeners that take colliders out of the world add reports to `m_pending` through `Forget`.
    // The swap keeps those out of the list being walked and leaves them for later.
    m_delivering.swap(m_pending);
    for (const Report& report : m_delivering) Deliver(report);
    m_delivering.clear();
}

/// Queues what is to be said of the touch, and empties it if it is over.
void Contacts::Review(Touch& touch) {
    // Returns before any flag is changed, which is what puts the touch on hold.
    if (touch.A->Paused() || touch.B->Paused()) return;

    // An overlap noted in two steps and missed in the third gives Enter, Stay, Exit. A solid touch
    // is reported only once, when new.
    if (touch.New) {
        m_pending.push_back(
            {touch.Overlap ? Kind::Enter : Kind::Collision, touch.A, touch.B, touch.Point, touch.Speed});
    } else if (touch.Overlap) {
        m_pending.push_back({touch.Seen ? Kind::Stay : Kind::Exit, touch.A, touch.B});
    }
    // A resting contact gets no further callbacks, so `Pressing` alone keeps its touch alive. The
    // null marks it for removal in `Deliver`.
    if (!touch.Seen && !touch.Pressing) touch.A = nullptr;
    touch.New = touch.Seen = false;
}

void Contacts::Deliver(const Report& report) {
    Collider *a = report.A, *b = report.B;
    if (!a || !b) return;
    if (report.What == Kind::Left) return Tell(*a, *b, report);
    // An Exit skips this check, because `Deliver` has already erased its touch.
    if (report.What != Kind::Exit) {
        // An earlier listener may have taken one of the two out of the world, and the touch with it.
        Touch* touch = Find(*a, *b);
        if (!touch) return;
        // Lets `Forget` report an exit only for overlaps whose beginning was told.
        touch->Announced = true;
    }
    // What the first side destroys stays in memory until the frame ends, so the second can still hear of it.
    Tell(*a, *b, report);
    Tell(*b, *a, report);
}

void Contacts::Tell(const Collider& side, Collider& other, const Report& report) {
    if (!side.m_inWorld) return;
    const Object* own = &side.Owner();
    // Null if the body is on the collider's own object, whose listeners would otherwise hear
    // twice. Found before the first call, since a listener may make the side leave and so clear
    // `m_body`.
    const Object* carrier = side.m_body && &side.m_body->Owner() != own ? &side.m_body->Owner() : nullptr;

    for (const Object* object : {own, carrier}) {
        // By index, since a listener may add components.
        for (size_t i = 0; object && i < object->Components().size(); ++i) {
            Component& component = *object->Components()[i];
            auto* listener = component.ActiveAndEnabled() ? dynamic_cast<ContactListener*>(&component) : nullptr;
            if (!listener) continue;
            switch (report.What) {
                case Kind::Collision: listener->OnCollisionEnter({other, report.Point, report.Speed}); break;
                case Kind::Enter: listener->OnTriggerEnter(other); break;
                case Kind::Stay: listener->OnTriggerStay(other); break;
                case Kind::Exit:
                case Kind::Left: listener->OnTriggerExit(other); break;
            }
        }
    }
}

void Contacts::Forget(Collider& collider) {
    std::erase_if(m_touches, [&](const Touch& touch) {
        if (touch.A != &collider && touch.B != &collider) return false;
        // Solid touches go silently, and so does an overlap that nobody has heard of yet.
        if (touch.Overlap && touch.Announced) {
            m_pending.push_back({Kind::Left, touch.A == &collider ? touch.B : touch.A, &collider});
        }
        return true;
    });
}

void Contacts::DeliverExitsOf(const Collider& collider) {
    // In a `Left` report B is the collider that has gone.
    const auto isOwn = [&](const Report& report) { return report.B.Get() == &collider; };
    std::vector<Report> exits;
    std::ranges::copy_if(m_pending, std::back_inserter(exits), isOwn);
    // Taken out of the queue before any listener runs, so that nothing is told twice and new
    // reports can't disturb the loop.
    std::erase_if(m_pending, isOwn);
    for (const Report& report : exits) Deliver(report);
}

}  // namespace Engine
