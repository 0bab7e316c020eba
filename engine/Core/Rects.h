#pragma once

#include "engine/Core/Math.h"

namespace Engine {

constexpr bool IsEmpty(Rect rect) {
    return !(rect.Min.x < rect.Max.x && rect.Min.y < rect.Max.y);
}

constexpr Rect Centered(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
}

constexpr Rect Grown(Rect rect, Margins by) {
    return {rect.Min - Vec2{by.Left, by.Bottom}, rect.Max + Vec2{by.Right, by.Top}};
}

/// What two rectangles have in common; it may be empty.
constexpr Rect Overlap(Rect a, Rect b) {
    return {{std::max(a.Min.x, b.Min.x), std::max(a.Min.y, b.Min.y)},
            {std::min(a.Max.x, b.Max.x), std::min(a.Max.y, b.Max.y)}};
}

/// The smallest rectangle that holds both.
constexpr Rect Union(Rect a, Rect b) {
    return {{std::min(a.Min.x, b.Min.x), std::min(a.Min.y, b.Min.y)},
            {std::max(a.Max.x, b.Max.x), std::max(a.Max.y, b.Max.y)}};
}

/// The point at a share of a rectangle's width and height, from its bottom left.
constexpr Vec2 PointIn(Rect rect, Vec2 share) {
    return rect.Min + (rect.Max - rect.Min) * share;
}

}  // namespace Engine
