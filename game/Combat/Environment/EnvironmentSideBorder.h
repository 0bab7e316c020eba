#pragma once

#include "engine/Physics/Collider.h"
#include "game/Prelude.h"

namespace Korvex {

/// A wall that drifts inward, with a strip of spikes that slides out of it.
class EnvironmentSideBorder : public Component {
public:
    Ref<Collider> SideCollider;
    Ref<Collider> Spikes;              // on a child
    Vec2 SpikesEnableDisableXPos;      // that child's local x when out, and when hidden
    float SpikesShowHideDuration = 1;  // seconds
    Vec2 MoveSpeed;                    // cells a second
    bool bMoving = false;

    void ToggleSpikes(bool bOn);
    void ToggleMovement(bool bMove) { bMoving = bMove; }

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace Korvex
