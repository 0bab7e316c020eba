#pragma once

#include "engine/Render/SpriteRenderer.h"
#include "game/Prelude.h"

namespace Korvex {

/// A sprite in a side's colour. The paint lies under the tint, so a hit's flash does not wash it off.
class PaintRenderer : public SpriteRenderer {
public:
    Color Paint = Color::White;

    using SpriteRenderer::SpriteRenderer;

    /// Paints all of them on and below an object.
    static void PaintAll(const Object& object, Color paint);

    void Draw(Painter& painter) override;
};

}  // namespace Korvex
