#pragma once

#include "engine/Physics/Body.h"
#include "game/Prelude.h"

namespace Korvex {

/// Turns a projectile's picture with its flight: the x axis of its object points back, where the tail is.
class RocketRotationTowardTheVelocity : public Component {
public:
    Ref<Body> ParentRB;

private:
    void OnLateUpdate() override;
};

}  // namespace Korvex
