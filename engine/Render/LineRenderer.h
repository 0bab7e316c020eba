#pragma once

#include <array>

#include "engine/Assets/Sprite.h"
#include "engine/Render/Drawable.h"

namespace Engine {

/// A band between two world points.
class LineRenderer : public Drawable {
public:
    std::array<Vec2, 2> Points;
    float Width = 0.1f;
    /// Stretched with its bottom at the first point and its top at the second; none gives a plain line.
    HeldSprite Picture;

    void Draw(Painter& painter) override;
};

}  // namespace Engine
