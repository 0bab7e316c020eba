#pragma once

#include <functional>

#include "engine/Core/Rects.h"

namespace Engine {

/// A part of a picture, and the rectangle that it is drawn on.
struct Patch {
    Rect Area;
    Rect UV{{0, 0}, {1, 1}};

    /// What is left of it inside `window`, with the picture staying where it is.
    Patch CutTo(Rect window) const;
};

/// Covers `rect` with whole pictures from its top left, cutting the last row and column.
void ForEachTile(Rect rect, Vec2 tileSize, const std::function<void(const Patch&)>& visit);

}  // namespace Engine
