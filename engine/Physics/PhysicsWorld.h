#pragma once

#include <memory>

#include "engine/Core/Module.h"

namespace Engine {

class Simulation;

/// The simulation behind bodies, colliders and joints.
class PhysicsWorld : public Module<PhysicsWorld> {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// Simulates one fixed step, moves the objects, and delivers the contacts.
    void Step();
    /// Has moving objects drawn that far, from 0 to 1, between their last two steps.
    void Interpolate(float fraction);

    /// The real time that the solver has taken so far, for measuring.
    double SolverSeconds() const;

private:
    std::unique_ptr<Simulation> m_simulation;
};

}  // namespace Engine
