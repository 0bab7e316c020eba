/*
 * Draw multiplies Paint into Tint only while the base class draws, then restores Tint, so the
 * paint doesn't build up from frame to frame.
 */
#include "game/Combat/VFX/PaintRenderer.h"

namespace Korvex {

void PaintRenderer::PaintAll(const Object& object, Color paint) {
    for (PaintRenderer* renderer : object.GetAllInChildren<PaintRenderer>()) renderer->Paint = paint;
}

void PaintRenderer::Draw(Painter& painter) {
    const Color tint = std::exchange(Tint, Tint * Paint);
    SpriteRenderer::Draw(painter);
    Tint = tint;
}

}  // namespace Korvex
