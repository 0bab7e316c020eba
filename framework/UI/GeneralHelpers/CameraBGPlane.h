#pragma once

#include <memory>

#include "engine/Render/Material.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// Puts a four-colour gradient behind everything that the camera on its object sees.
class CameraBGPlane : public Component {
public:
    std::shared_ptr<Material> BGPlaneMat;  // its gradient: top left, top right, bottom left, bottom right
    bool bOrtho = false;                   // only as wide as the view is tall; otherwise it fills the view
    float Scale = 0;                       // of the plane, when above 0

    /// Builds a plane; done at creation.
    void InitBackground();

private:
    void OnCreate() override { InitBackground(); }
};

}  // namespace NoxPlugin
