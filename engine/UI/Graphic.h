#pragma once

#include "engine/Render/Drawable.h"

namespace Engine {

/// Something that fills its UI object's rectangle.
class Graphic : public Drawable {
public:
    /// Whether the pointer hits it, transparent or not. Otherwise the pointer goes through.
    bool CatchesPointer = false;
};

/// A rectangle that is hit but not seen.
class HitArea : public Graphic {
public:
    HitArea() { CatchesPointer = true; }

    void Draw(Painter&) override {}
};

/// Multiplies the image on its object by a colour that runs from top to bottom.
class Gradient : public Component {
public:
    Color StartColor = Color::White, EndColor = Color::White;
};

}  // namespace Engine
