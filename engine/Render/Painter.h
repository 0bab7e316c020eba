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

/// Collects triangles in world space and hands them to the display in as few batches as their textures allow: what
/// does not overlap may be drawn in another order, so that the pictures of one texture are drawn together.
/// What lies wholly off the screen or is wholly transparent costs nothing, and neither does what something opaque is
/// drawn over later: an upright picture that is partly hidden is cut to what is left of it. With no graphics card,
/// every pixel drawn costs time, and a pop-up over the lobby would otherwise draw the lobby beneath it too.
class Painter {
public:
    /// From world space to screen pixels (y up): the camera's view, or no change for the UI.
    Pose View;
    /// Multiplies every alpha.
    float Opacity = 1;
    /// Multiplies every red, green and blue.
    float Brightness = 1;

    explicit Painter(Platform::Display& display);

    /// What it draws on, and so where the glyphs of a text come from.
    Platform::Display& GetDisplay() const { return m_display; }

    /// Draws the part `uv` of a texture (0 is plain white) on `rect`, which is in the space of `pose`. Nothing is
    /// drawn with `Sprite::NoTexture`, that of a picture that could not be made.
    void Quad(Platform::TextureId texture, const Pose& pose, Rect rect, Color tint, Rect uv = {{0, 0}, {1, 1}});
    /// The same, with a tint that runs from its bottom to its top.
    void ShadedQuad(Platform::TextureId texture, const Pose& pose, const Patch& patch, Color bottom, Color top);
    /// Three vertices a triangle, in the space of `pose`.
    void Triangles(Platform::TextureId texture, const Pose& pose, std::span<const MeshVertex> vertices);
    /// Repeats a texture over `rect` from its top left, cutting the last row and column.
    void Tiles(Platform::TextureId texture, const Pose& pose, Rect rect, Vec2 tileSize, Color tint);

    /// Call it before covering `rect` with a texture (0 for a solid colour) piece by piece: if that hides what is
    /// beneath, what has been collected so far there is not drawn. It does when the texture has no transparent pixel,
    /// `alpha` and the opacity are 1 and it stands upright.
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
    /// Forgets what has been collected.
    void Drop();
    /// Whether every picture collected since it was made, hidden ones too, could be drawn at once: none was still
    /// being loaded.
    bool AllLoaded() const { return m_missing.empty(); }
    /// The pictures that were not, each once or more.
    const std::vector<Platform::TextureId>& Missing() const { return m_missing; }

private:
    // A frame's pieces go from collected to drawn in three steps. `Collect` keeps each quad or triangle as it comes,
    // and `HideBeneath` notes where something opaque covers what was collected before it. At the flush,
    // `DropOrCutHidden` leaves out what a cover hides wholly and cuts what it hides in part, and `AddToBatch` puts what
    // is left, whole or cut, into the batch of its texture that it may join. The batches are what the display draws.

    /// Triangles that came together, in the order that they came.
    struct CollectedPiece {
        Platform::TextureId Texture = 0;
        std::optional<Rect> Clip;
        Rect Box;                          // on the screen, within the clip
        std::size_t First = 0, Count = 0;  // of the collected vertices
        bool Upright = false;              // the triangles a b c and a c d of an upright rectangle, which can be cut
    };
    /// Something opaque, which hides the pieces collected before it.
    struct Cover {
        Rect Box;
        std::size_t Before = 0;  // collected pieces
    };
    /// What a cover leaves of a collected piece, whole or cut: triangles to be drawn, in a batch.
    struct DrawnPiece {
        std::size_t First = 0, Count = 0;  // of the drawn vertices
        Rect Box;
        std::size_t Next = std::size_t(-1);  // in the same batch
    };
    /// Drawn pieces of one texture and clip, handed to the display at once.
    struct Batch {
        Platform::TextureId Texture = 0;
        std::optional<Rect> Clip;
        Rect Box;                         // around its pieces
        std::size_t First = 0, Last = 0;  // of its drawn pieces
    };

    /// In screen pixels, counter-clockwise from the bottom left.
    std::array<Vec2, 4> Corners(const Pose& pose, Rect rect) const;
    bool Shows(Rect box) const;
    Platform::Vertex ToVertex(Vec2 screen, Color tint, Vec2 uv) const;
    Platform::PixelRect ToPixels(Rect box) const;
    Rect ToScreen(Platform::PixelRect pixels) const;
    /// Keeps triangles to be drawn unless a later cover hides them; `box` is around them on the screen.
    void Collect(Platform::TextureId texture, std::span<const Platform::Vertex> vertices, Rect box);
    /// Leaves out the collected pieces that the covers hide, cuts those that they hide in part, and batches the rest.
    void DropOrCutHidden();
    /// Batches the part `box` of an upright collected piece, in its texture and tint.
    void AddCutToBatch(const CollectedPiece& piece, Rect box);
    /// Adds triangles to be drawn to a batch of their texture; `box` is around them on the screen.
    void AddToBatch(Platform::TextureId texture, const std::optional<Rect>& clip,
                    std::span<const Platform::Vertex> vertices, Rect box);
    /// Whether a drawn piece of the batch shares pixels with `box`.
    bool Overlaps(const Batch& batch, Rect box) const;

    Platform::Display& m_display;
    Vec2 m_screen;
    std::optional<Rect> m_clip;
    std::vector<CollectedPiece> m_collected;
    std::vector<Platform::Vertex> m_collectedVertices;
    std::vector<Cover> m_covers;
    std::vector<DrawnPiece> m_drawn;
    std::vector<Platform::Vertex> m_drawnVertices;
    std::vector<Batch> m_batches;
    std::vector<Platform::TextureId> m_missing;
    Platform::TextureId m_lastAsked = 0;  // 0 is plain white
};

}  // namespace Engine
