/*
 * Adds a child quad sized from the camera, gives it the lowest sorting order and draws it with its
 * own copy of the material.
 */
#include "framework/UI/GeneralHelpers/CameraBGPlane.h"

#include <limits>

#include "engine/Render/Camera.h"
#include "engine/Render/MeshRenderer.h"

namespace NoxPlugin {

void CameraBGPlane::InitBackground() {
    const auto* camera = Owner().Get<Camera>();
    if (!camera) {
        LogError("[ERROR] CameraGradientBackground must be attached to the Camera!");
        return;
    }
    const float aspect = camera->Aspect();
    // `Size` is half the view's height: with 5 and an aspect of 2, the half extents are 10 by 5,
    // or 5 by 2.5 with `bOrtho`.
    const Vec2 half = (bOrtho ? Vec2{1, 1 / aspect} : Vec2{aspect, 1}) * camera->Size;

    Object& plane = Owner().AddChild("Gradient Plane");
    if (Scale > 0) plane.SetLocalScale(Scale);

    auto& mesh = plane.Add<MeshRenderer>();
    mesh.SortingOrder = std::numeric_limits<int>::min();
    // Each corner weighs one channel, and so one of the material's four colours.
    mesh.Vertices = {{{-half.x, half.y}, {1, 0, 0, 0}, {0, 1}},
                     {{half.x, half.y}, {0, 1, 0, 0}, {1, 1}},
                     {{-half.x, -half.y}, {0, 0, 1, 0}, {0, 0}},
                     {{half.x, -half.y}, {0, 0, 0, 1}, {1, 0}}};
    mesh.Triangles = {0, 1, 2, 1, 3, 2};
    // Copied, so that the vector set below does not reach other users of `BGPlaneMat`.
    mesh.Look = std::make_shared<Material>(BGPlaneMat ? *BGPlaneMat : Material());
    mesh.Look->Vectors["_SecondTextureUV"] = {aspect * 2.8f, 2, 0, 0};
}

}  // namespace NoxPlugin
