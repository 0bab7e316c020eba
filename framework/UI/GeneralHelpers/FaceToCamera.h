#pragma once

#include "engine/Render/Camera.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// Keeps its object flat and upright in the camera's view, however its parent turns.
class FaceToCamera : public Component {
private:
    void OnEnable() override;
    void OnLateUpdate() override;

    Ref<Camera> FaceToMe;
};

}  // namespace NoxPlugin
