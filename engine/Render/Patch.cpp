/*
 * Cuts pictures to a window and lays them out as tiles, where each tile is a whole patch cut to
 * the rectangle.
 */
#include "engine/Render/Patch.h"

namespace Engine {

Patch Patch::CutTo(Rect window) const {
    const Rect left = Overlap(Area, window);
    // An empty Area also ends here, before its size is divided by.
    if (IsEmpty(left)) return {};

    const Vec2 size = Area.Size();
    const auto uvAt = [&](Vec2 p) { return PointIn(UV, {(p.x - Area.Min.x) / size.x, (p.y - Area.Min.y) / size.y}); };
    return {left, {uvAt(left.Min), uvAt(left.Max)}};
}

void ForEachTile(Rect rect, Vec2 tileSize, const std::function<void(const Patch&)>& visit) {
    // A tile size of zero would never advance the loops.
    if (IsEmpty(rect) || IsEmpty({{}, tileSize})) return;

    // Neighbours get their common edge from the same expression, so no gap opens between them.
    const auto x = [&](int column) { return rect.Min.x + float(column) * tileSize.x; };
    const auto y = [&](int row) { return rect.Max.y - float(row) * tileSize.y; };
    // A height of 25 with tiles of 10 takes three rows, the last showing its picture's upper half.
    for (int row = 0; y(row) > rect.Min.y; ++row) {
        for (int column = 0; x(column) < rect.Max.x; ++column) {
            visit(Patch{{{x(column), y(row + 1)}, {x(column + 1), y(row)}}}.CutTo(rect));
        }
    }
}

}  // namespace Engine
