/*
 * Passes each call on to the `Simulation` that it owns, so that users of the header need not know
 * that class.
 */
#include "engine/Physics/PhysicsWorld.h"

#include "engine/Physics/Simulation.h"

namespace Engine {

PhysicsWorld::PhysicsWorld() : m_simulation(std::make_unique<Simulation>()) {}

// Defined here, where `Simulation` is complete and can be deleted.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() {
    m_simulation->Step();
}

void PhysicsWorld::Interpolate(float fraction) {
    m_simulation->Interpolate(fraction);
}

double PhysicsWorld::SolverSeconds() const {
    return m_simulation->SolverSeconds();
}

}  // namespace Engine
