#pragma once

#include "engine/Render/Camera.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// The main camera, also while the scene is being created and its camera is not enabled yet. May be none.
inline Camera* FindMainCamera() {
    Camera* main = Camera::Main();
    return main ? main : Scenes::Find<Camera>();
}

}  // namespace NoxPlugin
