/*
 * Shake sets the noise amplitude on the live instance, and OnUpdate counts the time down and
 * clears it.
 */
#include "game/Combat/Camera/CameraShake.h"

namespace Korvex {

void CameraShake::Shake(float intensity, float time) {
    if (!I || !I->VCam || !I->VCam->Noise) return;
    I->StartingIntensity = I->VCam->Noise->Amplitude = intensity;
    I->ShakeTime = I->ShakeRemainedTime = time;
}

void CameraShake::OnCreate() {
    I = this;
    VCam = Owner().Get<VirtualCamera>();
}

void CameraShake::OnUpdate() {
    if (ShakeRemainedTime <= 0) return;
    ShakeRemainedTime -= Time::Delta();
    // Reached with no time left only in the frame that crosses zero.
    if (ShakeRemainedTime <= 0 && VCam && VCam->Noise) VCam->Noise->Amplitude = 0;
}

}  // namespace Korvex
