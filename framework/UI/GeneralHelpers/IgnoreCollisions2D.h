#pragma once

#include <vector>

#include "engine/Physics/Collider.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// Lets the listed colliders pass through each other.
class IgnoreCollisions2D : public Component {
public:
    std::vector<Ref<Collider>> IgnoreUs;  // read at creation

private:
    void OnCreate() override;
};

}  // namespace NoxPlugin
