/*
 * Carries each step from the objects' poses into the Box2D world and back. Step() lets bodies
 * follow their objects, admits whatever waits, syncs the joints, solves or only senses, moves the
 * objects and delivers the contacts last. Triggers are tested here by hand against the world's
 * fixtures, and these tests and Box2D's own pairing both ask Meet() who may touch. The lists hold
 * plain pointers, so a component has to be removed before it dies.
 */
#include "engine/Physics/Simulation.h"

#include <chrono>

#include "engine/Core/Time.h"

namespace Engine {
namespace {

// Box2D lists a joint at both of its bodies, so walking one side's list is enough.
bool Joined(const b2Body& a, const b2Body& b) {
    for (const b2JointEdge* edge = a.GetJointList(); edge; edge = edge->next) {
        if (edge->other == &b) return true;
    }
    return false;
}

// Box2D compares enlarged boxes here, so a visited fixture is only a candidate and needs an exact
// test.
template <class Visitor>
void ForEachFixtureNear(const b2World& world, const b2AABB& box, const Visitor& visit) {
    struct Query final : b2QueryCallback {
        const Visitor& Visit;

        explicit Query(const Visitor& visitor) : Visit(visitor) {}
        bool ReportFixture(b2Fixture* fixture) override {
            Visit(*fixture);
            return true;
        }
    } query(visit);
    world.QueryAABB(&query, box);
}

}  // namespace

Simulation::Simulation() {
    // Forces have to act through all sub-steps. Box2D would otherwise clear them after the first,
    // so Solve() clears them itself at the end.
    m_world.SetAutoClearForces(false);
    m_world.SetContactFilter(this);
    m_world.SetContactListener(&m_contacts);
    const b2BodyDef ground;
    m_ground = m_world.CreateBody(&ground);
}

void Simulation::Step() {
    for (Body* body : m_bodies) body->FollowObject();
    Admit();
    for (Joint* joint : m_joints) joint->Sync();

    m_triggers.clear();
    for (Collider* collider : m_colliders) {
        if (collider->m_sensor && !collider->Paused()) m_triggers.push_back(collider);
    }

    // While nothing moves the solver is left untouched, so that it comes out of a pause exactly as it went in.
    if (std::ranges::any_of(m_bodies, &Body::Moves)) {
        Solve();
    } else {
        // Once is enough, as no body moves between sub-steps here.
        Sense();
    }

    for (Body* body : m_bodies) body->MoveObject();
    m_contacts.Deliver();
}

void Simulation::Solve() {
    bool bullets = false;
    for (Body* body : m_bodies) {
        // Stays outside the condition below, which stops asking once a bullet is found.
        body->BeginSolving();
        bullets = bullets || (body->Moves() && body->m_body->IsBullet());
    }
    // A sub-step is too short for anything else to tunnel.
    m_world.SetContinuousPhysics(bullets);

    for (int i = 0; i < Solver::SubSteps; ++i) {
        const auto start = std::chrono::steady_clock::now();
        m_world.Step(Time::FixedStep / Solver::SubSteps, Solver::VelocityIterations, Solver::PositionIterations);
        m_solverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Sensing after each sub-step catches an overlap that begins and ends within one step.
        Sense();
    }
    m_world.ClearForces();
}

void Simulation::Sense() {
    for (Collider* trigger : m_triggers) {
        b2AABB box;
        trigger->m_sensor->ComputeAABB(&box, CarrierOf(*trigger).GetTransform(), 0);
        ForEachFixtureNear(m_world, box,
                           [&](b2Fixture& fixture) { Sense(*trigger, fixture, Contacts::ColliderOf(fixture)); });
    }
}

void Simulation::Sense(Collider& trigger, const b2Fixture& fixture, Collider& solid) {
    // Without a body `m_body` is null, so a static trigger passes over all static colliders here
    // as well.
    if (trigger.m_body == solid.m_body || solid.Paused() || !Meet(trigger, solid)) return;
    const b2Body &own = CarrierOf(trigger), &other = *fixture.GetBody();
    // A pair already noted in an earlier sub-step is skipped before the costlier shape test.
    if (Joined(own, other) || m_contacts.OverlappedInThisStep(trigger, solid)) return;
    if (b2TestOverlap(trigger.m_sensor.get(), 0, fixture.GetShape(), 0, own.GetTransform(), other.GetTransform())) {
        m_contacts.NoteOverlap(trigger, solid);
    }
}

void Simulation::Interpolate(float fraction) {
    for (Body* body : m_bodies) body->Interpolate(fraction);
}

void Simulation::Add(Body& body) {
    // Goes behind bodies of equal depth: adding depth 1 to 0, 1, 1, 2 puts it at index 3.
    m_bodies.insert(std::ranges::upper_bound(m_bodies, body.m_depth, {}, &Body::m_depth), &body);

    // Colliders that were there before it may be its own from now on.
    for (Collider* collider : m_colliders) {
        const bool below = collider->m_inWorld && collider->Owner().IsInside(body.Owner());
        if ((below || &collider->Owner() == &body.Owner()) && collider->AttachedBody() == &body) collider->Leave();
    }
}

// Bodies enter first because CarrierOf() reads the Box2D body of a collider's body. Weighing waits
// for the colliders, and passes over a body that still has no Box2D body.
void Simulation::Admit() {
    for (Body* body : m_bodies) {
        if (!body->m_body) body->Enter();
    }
    for (Collider* collider : m_colliders) collider->Sync();
    for (Body* body : m_bodies) {
        if (body->m_body && !body->m_weighed) body->Weigh();
    }
}

// Belongs before the Box2D body is destroyed, since that also destroys its fixtures and joints.
// The components stay in the lists.
void Simulation::Release(const Body& body) {
    for (Joint* joint : m_joints) {
        if (joint->m_own == &body || joint->m_connected == &body) joint->Leave();
    }
    for (Collider* collider : m_colliders) {
        if (collider->m_body == &body) collider->Leave();
    }
}

void Simulation::WakeAll() {
    for (Body* body : m_bodies) {
        if (body->IsDynamic() && !body->m_body->IsAwake()) body->m_body->SetAwake(true);
    }
}

// Each collider lists the other, so Ignores() needs to search only one side. Entries whose
// collider is gone are dropped on the way.
void Simulation::Ignore(Collider& a, Collider& b) {
    if (Ignores(a, b)) return;
    for (auto [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        std::erase_if(one->m_ignored, [](const Ref<Collider>& ignored) { return !ignored; });
        one->m_ignored.emplace_back(other);
    }
    if (a.m_fixture && b.m_fixture) {
        // Refiltering one fixture flags all its contacts, including the one with the other
        // collider.
        a.m_fixture->Refilter();
        WakeAll();
    }
}

bool Simulation::Ignores(const Collider& a, const Collider& b) {
    return std::ranges::any_of(a.m_ignored, [&](const Ref<Collider>& ignored) { return ignored.Get() == &b; });
}

void Simulation::SetLayersCollide(int a, int b, bool collide) {
    if (std::min(a, b) < 0 || std::max(a, b) >= LayerCount) {
        return Log::Error("Physics layers go from 0 to {}, not {} and {}.", LayerCount - 1, a, b);
    }
    // Both cells are written so that Meet() can read either. A set bit means apart, so all layers
    // collide at first.
    m_layersApart[a][b] = m_layersApart[b][a] = !collide;
    for (Collider* collider : m_colliders) {
        if (collider->m_fixture) collider->m_fixture->Refilter();
    }
    WakeAll();
}

b2Body& Simulation::CarrierOf(const Collider& collider) const {
    return collider.m_body ? *collider.m_body->m_body : *m_ground;
}

bool Simulation::Meet(const Collider& a, const Collider& b) const {
    if (m_layersApart[a.m_layer][b.m_layer]) return false;
    // One sparing side is enough, but a collider without a family is never spared by this rule.
    if ((a.SparesFamily || b.SparesFamily) && a.m_family && a.m_family.Get() == b.m_family.Get()) return false;
    return !Ignores(a, b);
}

// Replaces Box2D's default filter, so the category and mask bits of fixtures play no part.
bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return Meet(Contacts::ColliderOf(*a), Contacts::ColliderOf(*b));
}

}  // namespace Engine
