#pragma once

#include "engine/Core/Object.h"

namespace Engine {

/// Places its object's active children, in their order and at their own sizes, at the end of every frame.
class Layout : public Component {
public:
    Margins Padding;
    Vec2 Spacing;
    Vec2 Alignment = Anchor::Center;  // where the children stand, together, in the rectangle

    /// Places them now.
    virtual void Arrange() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Where something of that size stands inside the padding.
    Rect Aligned(Vec2 size) const;
};

/// One line, from left to right.
class RowLayout : public Layout {
public:
    bool FitWidth = false;  // makes its own rectangle as wide as the line

    void Arrange() override;
};

/// Lines of equal cells, from the top left, with a child in the middle of each. A last line that is not full is aligned
/// by itself.
class GridLayout : public Layout {
public:
    Vec2 CellSize{100, 100};
    int Columns = 1;
    bool FitHeight = false;  // makes its own rectangle as tall as the lines

    void Arrange() override;
};

}  // namespace Engine
