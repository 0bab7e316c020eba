#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/Assets/Sprite.h"
#include "engine/Core/Pose.h"
#include "engine/Render/Patch.h"
#include "platform/Display.h"

namespace Engine {

Platform::Rgba ToRgba(Color color);

/// U and V run from 0 to 1 over the picture, from its bottom left.
struct MeshVertex {
    Vec2 Position;
    Color Tint = Color::White;
    Vec2 UV;
};

/// Collects triangles in world space and hands them to the display in as few batches as their textures allow.
/// What lies wholly off the screen or is wholly transparent costs nothing, and neither does what an opaque picture
/// as large as the screen is drawn over.
class Painter {
public:
    /// From world space to screen pixels (y up): the camera's view, or no change for the UI.
    Pose View;
    /// Multiplies every alpha.
    float Opacity = 1;
    /// Multiplies every red, green and blue.
    float Brightness = 1;

    explicit Painter(Platform::Display& display);

    /// Draws the part `uv` of a texture (0 is plain white) on `rect`, which is in the space of `pose`.
    void Quad(Platform::TextureId texture, const Pose& pose, Rect rect, Color tint, Rect uv = {{0, 0}, {1, 1}});
    /// The same, with a tint that runs from its bottom to its top.
    void ShadedQuad(Platform::TextureId texture, const Pose& pose, const Patch& patch, Color bottom, Color top);
    /// Three vertices a triangle, in the space of `pose`.
    void Triangles(Platform::TextureId texture, const Pose& pose, std::span<const MeshVertex> vertices);
    /// Repeats a texture over `rect` from its top left, cutting the last row and column.
    void Tiles(Platform::TextureId texture, const Pose& pose, Rect rect, Vec2 tileSize, Color tint);

    /// Call it before covering `rect` with a texture piece by piece: if that will hide the whole screen, what has been
    /// collected so far is dropped.
    void HideBeneath(Platform::TextureId texture, const Pose& pose, Rect rect, float alpha);

    /// The upright box, in screen pixels, around a rectangle in the space of `pose`.
    Rect OnScreen(const Pose& pose, Rect rect) const;
    /// Whether something drawn there, or anywhere, could be seen with the present opacity and clip.
    bool Shows(const Pose& pose, Rect rect) const;
    bool ShowsAnything() const;

    /// In screen pixels, y up.
    const std::optional<Rect>& Clip() const { return m_clip; }
    void SetClip(std::optional<Rect> clip);
    /// Hands over what has been collected.
    void Flush();

private:
    struct Batch {
        Platform::TextureId Texture = 0;
        std::optional<Rect> Clip;
        std::size_t Count = 0;  // of vertices
    };

    /// In screen pixels, counter-clockwise from the bottom left.
    std::array<Vec2, 4> Corners(const Pose& pose, Rect rect) const;
    bool Shows(Rect box) const;
    Platform::Vertex ToVertex(Vec2 screen, Color tint, Vec2 uv) const;
    Platform::PixelRect ToPixels(Rect box) const;
    void Append(Platform::TextureId texture, std::span<const Platform::Vertex> vertices);

    Platform::Display& m_display;
    Vec2 m_screen;
    std::optional<Rect> m_clip;
    std::vector<Batch> m_batches;
    std::vector<Platform::Vertex> m_vertices;
};

}  // namespace Engine
