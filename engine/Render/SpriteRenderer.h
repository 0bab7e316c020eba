#pragma once

#include <optional>

#include "engine/Render/Drawable.h"
#include "engine/Render/Painter.h"

namespace Engine {

/// A picture in the world, centred on its object.
class SpriteRenderer : public Drawable {
public:
    HeldSprite Picture;
    float PixelsPerUnit = 200;
    Vec2 Offset;                    // of the picture's centre, in the object's space
    std::optional<Vec2> TiledSize;  // repeats the picture over this size
    Rect Shown{{0, 0}, {1, 1}};     // the part of an untiled picture that is drawn: spares what is empty or hidden

    explicit SpriteRenderer(const Sprite* picture = nullptr, int sortingOrder = 0);

    void Draw(Painter& painter) override;
};

}  // namespace Engine
