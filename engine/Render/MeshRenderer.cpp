/*
 * Unrolls the indexed triangles into a flat list of tinted vertices on each draw and hands it to
 * the painter.
 */
#include "engine/Render/MeshRenderer.h"

#include "engine/Core/Object.h"

namespace Engine {
namespace {

// Weights aren't normalised: (0.5, 0.5, 0, 0) averages the first two colours.
Color Mix(const std::array<Color, 4>& colors, Color weights) {
    const auto channel = [&](float Color::*of) {
        return colors[0].*of * weights.r + colors[1].*of * weights.g + colors[2].*of * weights.b +
               colors[3].*of * weights.a;
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

}  // namespace

void MeshRenderer::Draw(Painter& painter) {
    std::vector<MeshVertex> corners;
    corners.reserve(Triangles.size());
    for (const int index : Triangles) {
        // The cast turns a negative index into a huge one, so one comparison covers both ends.
        // Clearing the triangles keeps the error from repeating every frame.
        if (std::size_t(index) >= Vertices.size()) {
            LogError("The mesh has no vertex {}.", index);
            return Triangles.clear();
        }
        MeshVertex& corner = corners.emplace_back(Vertices[index]);
        corner.Tint = Tint * (Look && Look->Gradient ? Mix(*Look->Gradient, corner.Tint) : corner.Tint);
    }
    painter.Triangles(0, Owner().DrawnPose(), corners);
}

}  // namespace Engine
