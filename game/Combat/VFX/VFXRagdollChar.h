#pragma once

#include "game/Prelude.h"

namespace Korvex {

/// The beaten pilot: a body on this object, and limbs on its children that pass through one another.
class VFXRagdollChar : public Component {
public:
    /// Throws it up, perhaps spinning.
    void Explode(float explosionForce);
    void ToggleSimulation(bool bEnable);

private:
    void OnCreate() override;
};

}  // namespace Korvex
