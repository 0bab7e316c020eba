#pragma once

#include <memory>
#include <unordered_map>

#include "platform/Desktop/Bitmap.h"
#include "platform/Desktop/Workers.h"
#include "platform/Display.h"

namespace Platform {

class Content;
class Typeface;

/// Draws with SDL, into a resizable window or into memory.
class SdlDisplay final : public Display {
public:
    /// In memory, the graphics driver is started by the first texture or frame, unless pictures load ahead. A window
    /// loads every picture ahead, in the background; memory loads only what a frame draws, unless it is to time frames
    /// as a window shows them.
    enum class Target { Window, Memory, MemoryLoadingAhead };

    /// Throws `std::runtime_error` when the font is damaged, or there is no display for a window.
    SdlDisplay(const Content& content, Target target, int width, int height);
    ~SdlDisplay() override;

    /// The frame that was drawn last into memory, or none.
    std::optional<Bitmap> Screenshot();

    PixelRect Bounds() const override { return m_bounds; }
    PixelRect SafeArea() const override { return m_bounds; }
    /// The window has this size from now on.
    void Resized(int width, int height) { m_bounds = {0, 0, width, height}; }

    std::optional<TextureId> CreateTexture(std::string_view png) override;
    bool LoadsAhead() const override { return m_target != Target::Memory; }
    void DestroyTexture(TextureId texture) override;
    bool IsOpaque(TextureId texture) const override;
    bool IsLoaded(TextureId texture) const override;
    void Want(TextureId texture) override;

    FontMetrics Font() const override;
    float Advance(char32_t character) override;
    const Glyph& GetGlyph(char32_t character, int size, int outline) override;
    void MakeGlyphs(std::u32string_view characters, int size, int outline) override;

    void BeginFrame(Rgba background) override;
    void SetClip(std::optional<PixelRect> clip) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices) override;
    void EndFrame() override;

private:
    struct Driver;

    Driver& Started();
    /// Packs the picture of a glyph, whose top left lies that far from the pen.
    const Glyph& Keep(char32_t character, int size, int outline, const Bitmap& picture, int left, int top);

    Target m_target;
    PixelRect m_bounds;
    Workers m_glyphMakers;
    std::unique_ptr<Typeface> m_typeface;
    std::unique_ptr<Driver> m_driver;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    bool m_hasFrame = false, m_allClipped = false;
};

}  // namespace Platform
