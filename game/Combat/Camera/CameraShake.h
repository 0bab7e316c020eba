#pragma once

#include "engine/Render/CameraRig.h"
#include "game/Prelude.h"

namespace Korvex {

/// Makes the view on its object tremble.
class CameraShake : public Component {
public:
    static inline Ref<CameraShake> I;

    Ref<VirtualCamera> VCam;
    float ShakeTime = 0, ShakeRemainedTime = 0;  // seconds of game time
    float StartingIntensity = 0;

    /// At full intensity for the whole time. It replaces a running shake, and does nothing in a scene without one.
    static void Shake(float intensity, float time);

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Shakes the view each time its object is activated.
class CameraShakeSource : public Component {
public:
    float Amp = 0;
    float Time = 0;  // seconds

private:
    void OnEnable() override { CameraShake::Shake(Amp, Time); }
};

}  // namespace Korvex
