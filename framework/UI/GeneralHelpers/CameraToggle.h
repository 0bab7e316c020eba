#pragma once

#include "engine/Render/Camera.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// Deactivates its object at the start, unless its camera is the main one.
class CameraToggle : public Component {
private:
    void OnCreate() override { CamComp = Owner().Get<Camera>(); }
    void OnStart() override { Owner().SetActive(CamComp && CamComp == Camera::Main()); }

    Ref<Camera> CamComp;
};

}  // namespace NoxPlugin
