/*
 * Maps between world, screen pixels and viewport. Enabled cameras queue up in the renderer's list,
 * so its front is the one enabled earliest.
 */
#include "engine/Render/Camera.h"

#include "engine/Core/Application.h"
#include "engine/Render/Renderer.h"

namespace Engine {
namespace {

/// A minimised window may have no pixels at all.
Vec2 ViewPixels() {
    const Vec2 screen = Screen::Size();
    return {std::max(screen.x, 1.f), std::max(screen.y, 1.f)};
}

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Renderer::Get().Cameras;
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::Aspect() const {
    const Vec2 pixels = ViewPixels();
    return pixels.x / pixels.y;
}

// `Size` is half the height, so 1080 pixels and a size of 5 give 540 / 5 = 108 pixels per unit.
// The camera's own position lands in the middle of the screen.
Pose Camera::View() const {
    const Vec2 middle = ViewPixels() / 2;
    const float pixelsPerUnit = middle.y / Size;
    return {middle - Owner().Position() * pixelsPerUnit, 0, {pixelsPerUnit, pixelsPerUnit}};
}

Vec2 Camera::ScreenToViewport(Vec2 screen) const {
    const Vec2 pixels = ViewPixels();
    return {screen.x / pixels.x, screen.y / pixels.y};
}

void Camera::OnEnable() {
    Renderer::Get().Cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Renderer::Get().Cameras, this);
}

}  // namespace Engine
