/*
 * Copies the camera's rotation and clears the tilt on each late update; each enabling looks the
 * camera up again.
 */
#include "framework/UI/GeneralHelpers/FaceToCamera.h"

#include "framework/General/MainCamera.h"

namespace NoxPlugin {

void FaceToCamera::OnEnable() {
    FaceToMe = FindMainCamera();
}

void FaceToCamera::OnLateUpdate() {
    if (FaceToMe) Owner().SetTilt({}).SetRotation(FaceToMe->Owner().Rotation());
}

}  // namespace NoxPlugin
