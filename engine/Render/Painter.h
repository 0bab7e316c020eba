#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/Assets/Sprite.h"
#include "engine/Core/Pose.h"
#include "platform/Display.h"

namespace Engine {

using Blend = Platform::Blend;

/// U and V run from 0 to 1 over the picture, from its bottom left.
struct MeshVertex {
    Vec2 Position;
    Color Tint = Color::White;
    Vec2 UV;
};

/// Collects triangles in world space and hands them to the display in as few batches as their textures allow.
/// What lies wholly off the screen or is wholly transparent costs nothing.
class Painter {
public:
    /// From world space to screen pixels (y up): the camera's view, or no change for the UI.
    Pose View;
    /// Multiplies every alpha.
    float Opacity = 1;
    Blend Blending = Blend::Normal;

    explicit Painter(Platform::Display& display);

    /// Draws the part `uv` of a texture (0 is plain white) on `rect`, which is in the space of `pose`.
    void Quad(Platform::TextureId texture, const Pose& pose, Rect rect, Color tint, Rect uv = {{0, 0}, {1, 1}});
    /// Three vertices a triangle, in the space of `pose`.
    void Triangles(Platform::TextureId texture, const Pose& pose, std::span<const MeshVertex> vertices);
    /// Repeats a texture over `rect` from its top left, cutting the last row and column.
    void Tiles(Platform::TextureId texture, const Pose& pose, Rect rect, Vec2 tileSize, Color tint);

    /// In screen pixels, y up.
    const std::optional<Rect>& Clip() const { return m_clip; }
    void SetClip(std::optional<Rect> clip);
    /// Hands over what has been collected.
    void Flush();

private:
    Platform::Display& m_display;
    Vec2 m_screen;
    std::optional<Rect> m_clip;
    Platform::TextureId m_texture = 0;
    Blend m_batchBlend = Blend::Normal;
    std::vector<Platform::Vertex> m_batch;
};

}  // namespace Engine
