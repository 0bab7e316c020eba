#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/Interface.h"

namespace Platform {

/// Here, and only here, pixels count from the top left.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// Straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t R = 255, G = 255, B = 255, A = 255;
};

/// U and V run from 0 to 1 over the picture, from its top left.
struct Vertex {
    float X = 0, Y = 0;
    Rgba Color;
    float U = 0, V = 0;
};

/// 0 is plain white.
using TextureId = int;

/// A character of the game's font, in white, in pixels at the size asked for.
struct Glyph {
    TextureId Texture = 0;
    float U0 = 0, V0 = 0, U1 = 0, V1 = 0;
    float Left = 0, Top = 0;  // from the pen on the baseline to the picture's top left; Top is negative above it
    float Width = 0, Height = 0;
};

/// As fractions of the font size.
struct FontMetrics {
    float CapHeight = 0, LineHeight = 0;
};

/// The screen. Sizes and font metrics are answered without touching the graphics driver.
class Display : public Interface {
public:
    virtual PixelRect Bounds() const = 0;
    /// The part of the screen that no notch or rounded corner hides.
    virtual PixelRect SafeArea() const = 0;

    /// Takes a PNG, and may decode it later. Anything else gives none, and so does a PNG that is too large for the
    /// device by its header (`PngHeader`), before it is decoded. One that then can't be decoded is drawn as nothing.
    virtual std::optional<TextureId> CreateTexture(std::string_view png) = 0;
    /// Whether it decodes pictures in the background as soon as it is given them, rather than when they are drawn.
    virtual bool LoadsAhead() const = 0;
    /// Frees its pixels. The id may be given to a later texture.
    virtual void DestroyTexture(TextureId texture) = 0;
    /// Whether nothing shows through any pixel of it. Where pictures load ahead, false until it has been decoded.
    virtual bool IsOpaque(TextureId texture) const = 0;
    /// Whether it can be drawn without waiting for it to be decoded or handed to the graphics driver. Always, where
    /// pictures are loaded as they are drawn.
    virtual bool IsLoaded(TextureId texture) const = 0;
    /// Says that it is hidden, and soon shown: it is decoded before the pictures that nothing has asked for, and handed
    /// to the driver as soon as it has been. Nothing where pictures are loaded as they are drawn.
    virtual void Want(TextureId texture) = 0;

    virtual FontMetrics Font() const = 0;
    /// How far the pen moves for a character, as a fraction of the font size.
    virtual float Advance(char32_t character) = 0;
    /// Rasterised once for each size. With an outline the glyph is the filled shape, grown by that many pixels.
    virtual const Glyph& GetGlyph(char32_t character, int size, int outline) = 0;
    /// Rasterises the glyphs of those characters that have none yet, plain and with that outline, side by side where
    /// there are threads to spare. A text asks for the letters of a line before it first draws them at a size and
    /// outline, and not again: a display that lets glyphs go makes them anew in `GetGlyph`, one at a time.
    virtual void MakeGlyphs(std::u32string_view characters, int size, int outline) = 0;

    virtual void BeginFrame(Rgba background) = 0;
    /// Limits what follows to a rectangle, or lifts the limit.
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
    /// Draws three vertices a triangle. Stays smooth when a picture is drawn far smaller than it is.
    virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices) = 0;
    /// Finishes the frame and shows it.
    virtual void EndFrame() = 0;
};

}  // namespace Platform
