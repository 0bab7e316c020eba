#pragma once

#include "engine/Core/Object.h"

namespace Engine {

/// Looks straight at the world from its object's position. A scene without one shows only its UI.
class Camera : public Component {
public:
    float Size = 5;  // half the height of the view, in world units
    Color Background = Color::Black;

    /// The camera that draws: the earliest enabled of those that are enabled. May be none.
    static Camera* Main();

    /// Width over height.
    float Aspect() const;
    /// From world space to screen pixels.
    Pose View() const;
    Vec2 WorldToScreen(Vec2 world) const { return View().ToWorld(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return View().ToLocal(screen); }
    /// The viewport runs from (0, 0) at the bottom left of the screen to (1, 1).
    Vec2 ScreenToViewport(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
