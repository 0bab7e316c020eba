/*
 * Lines up an object's active children in a row or a grid. Each Arrange measures the block of
 * children, may fit its own rectangle to it, asks Aligned where the block stands and centres each
 * child in its place. Enabled layouts are listed in UISystem.
 */
#include "engine/UI/Layout.h"

#include "engine/Core/Rects.h"
#include "engine/UI/UISystem.h"

namespace Engine {
namespace {

/// Setting a pose makes all below it work out its own again, so rounding noise must not count as a change.
bool Differ(Vec2 a, Vec2 b) {
    // The length is squared, so this is a distance of 0.01.
    return (a - b).SqrLength() > 1e-4f;
}

void Resize(Object& object, Vec2 size) {
    if (Differ(object.Size(), size)) object.Sized(size);
}

void PlaceCenter(Object& child, Vec2 center) {
    // Goes by the middle of the child's rectangle, wherever its origin lies; the child's own scale
    // is not counted.
    const Vec2 position = center - child.LocalRect().Center();
    if (Differ(child.LocalPosition(), position)) child.SetLocalPosition(position);
}

std::vector<Object*> ActiveChildren(const Object& parent) {
    std::vector<Object*> children = parent.Children();
    std::erase_if(children, [](const Object* child) { return !child->ActiveSelf(); });
    return children;
}

/// Of that many things in a line, with gaps between them.
float Extent(int count, float each, float gap) {
    // Three of 100 with gaps of 10 take 3 * 110 - 10 = 320.
    return count > 0 ? float(count) * (each + gap) - gap : 0;
}

}  // namespace

void Layout::OnEnable() {
    UISystem::Get().Layouts.push_back(this);
}

void Layout::OnDisable() {
    std::erase(UISystem::Get().Layouts, this);
}

Rect Layout::Aligned(Vec2 size) const {
    const Rect room = Grown(Owner().LocalRect(), {-Padding.Left, -Padding.Top, -Padding.Right, -Padding.Bottom});
    // With an alignment of 0.5, a width of 100 in a room of 400 starts at 200 - 50 = 150.
    const Vec2 corner = PointIn(room, Alignment) - size * Alignment;
    return {corner, corner + size};
}

void RowLayout::Arrange() {
    const std::vector<Object*> children = ActiveChildren(Owner());
    float width = Extent(int(children.size()), 0, Spacing.x);
    for (const Object* child : children) width += child->Size().x;
    // Comes before Aligned, which reads the rectangle set here.
    if (FitWidth) Resize(Owner(), {Padding.Left + width + Padding.Right, Owner().Size().y});

    float left = Aligned({width, 0}).Min.x;
    for (Object* child : children) {
        const Vec2 size = child->Size();
        PlaceCenter(*child, {left + size.x / 2, Aligned(size).Center().y});
        left += size.x + Spacing.x;
    }
}

void GridLayout::Arrange() {
    const std::vector<Object*> children = ActiveChildren(Owner());
    const int count = int(children.size()), columns = std::max(Columns, 1);
    // Rounds up: 7 children in 3 columns make 9 / 3 = 3 lines.
    const float height = Extent((count + columns - 1) / columns, CellSize.y, Spacing.y);
    if (FitHeight) Resize(Owner(), {Owner().Size().x, Padding.Top + height + Padding.Bottom});

    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        // Each line is aligned by its own width but within the height of all: the last of those 3
        // holds 7 - 6 = 1 cell.
        const Rect block = Aligned({Extent(std::min(columns, count - row * columns), CellSize.x, Spacing.x), height});
        const Vec2 inward = (CellSize + Spacing) * Vec2{float(column), float(row)} + CellSize / 2;
        // Lines go down from the block's top, so the way inward is taken off y.
        PlaceCenter(*children[i], {block.Min.x + inward.x, block.Max.y - inward.y});
    }
}

}  // namespace Engine
