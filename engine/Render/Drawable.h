#pragma once

#include "engine/Core/Component.h"

namespace Engine {

class Painter;

/// Something that is seen. In the world, drawables come by sorting order and then in the order of the tree; below a
/// canvas, in the order of the tree alone.
class Drawable : public Component {
public:
    Color Tint = Color::White;
    int SortingOrder = 0;

    virtual void Draw(Painter& painter) = 0;
    /// True for one that draws all below its object itself.
    virtual bool DrawsChildren() const { return false; }
    /// True for one that is drawn in screen pixels, after the whole world.
    virtual bool IsOverlay() const { return false; }
};

}  // namespace Engine
