/*
 * Draws one quad whose upward axis is turned along the line, hence the 90 degrees taken off its
 * angle.
 */
#include "engine/Render/LineRenderer.h"

#include "engine/Render/Painter.h"

namespace Engine {

void LineRenderer::Draw(Painter& painter) {
    const Vec2 along = Points[1] - Points[0];
    painter.Quad(Picture ? Picture->Texture() : 0, Pose(Points[0], along.Degrees() - 90),
                 {{-Width / 2, 0}, {Width / 2, along.Length()}}, Tint);
}

}  // namespace Engine
