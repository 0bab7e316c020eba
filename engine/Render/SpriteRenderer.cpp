/*
 * Draws one picture centred on its object, either tiled over a given size or as a single quad cut
 * to its shown part.
 */
#include "engine/Render/SpriteRenderer.h"

#include "engine/Core/Object.h"

namespace Engine {

SpriteRenderer::SpriteRenderer(const Sprite* picture, int sortingOrder) : Picture(picture) {
    SortingOrder = sortingOrder;
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!Picture || Tint.a <= 0) return;

    const Pose pose = Owner().DrawnPose();
    const Vec2 size = Picture->Size / PixelsPerUnit;
    const Rect rect = Centered(Offset, TiledSize.value_or(size));
    if (TiledSize) {
        painter.Tiles(Picture->Texture(), pose, rect, size, Tint);
    } else {
        // Quad and UV shrink together, so a Shown.Min.x of 0.25 starts a quarter in without
        // shifting the picture.
        const Rect shown{rect.Min + size * Shown.Min, rect.Min + size * Shown.Max};
        painter.Quad(Picture->Texture(), pose, shown, Tint, Shown);
    }
}

}  // namespace Engine
