#include "platform/Desktop/Typeface.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Platform {
namespace {

constexpr int MeasuringSize = 1000;  // pixels: so large that rounding to whole ones does not matter

struct Extent {
    int Left = 0, Top = 0, Advance = 0;  // pixels from the pen; Top is positive above the baseline
};

Extent Measure(TTF_Font* font, char32_t character) {
    Extent extent;
    TTF_GlyphMetrics32(font, character, &extent.Left, nullptr, nullptr, &extent.Top, &extent.Advance);
    return extent;
}

}  // namespace

Typeface::Typeface(std::string file, int drawers) : m_file(std::move(file)), m_measuring(Open()) {
    // Fonts are opened one at a time: only their drawing may overlap.
    for (int i = 0; i < std::max(drawers, 1); ++i) m_drawers.push_back({Open()});
    m_metrics.CapHeight = float(Measure(m_measuring.get(), U'H').Top) / MeasuringSize;
    m_metrics.LineHeight = float(TTF_FontLineSkip(m_measuring.get())) / MeasuringSize;
}

float Typeface::Advance(char32_t character) {
    const auto [entry, added] = m_advances.try_emplace(character);
    if (added) entry->second = float(Measure(m_measuring.get(), character).Advance) / MeasuringSize;
    return entry->second;
}

Typeface::Shape Typeface::Drawn(char32_t character, int size, std::size_t drawer) {
    Drawer& drawing = m_drawers.at(drawer);
    TTF_Font* font = drawing.Face.get();
    if (size <= 0) return {};
    if (size != drawing.Size) {
        drawing.Size = 0;
        if (TTF_SetFontSize(font, size) != 0) return {};
        drawing.Size = size;
    }
    const auto line = Sdl::ToBitmap(Sdl::Surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})));
    const PixelRect ink = line ? line->VisibleBounds() : PixelRect{};
    if (ink.Width == 0) return {};

    // The picture is a whole line of text, made larger where the character sticks out to the left or at the top.
    const Extent extent = Measure(font, character);
    const int penX = std::max(0, -extent.Left), penY = std::max(TTF_FontAscent(font), extent.Top);
    return {line->Cropped(ink), ink.X - penX, ink.Y - penY};
}

Typeface::Shape Typeface::Outlined(const Shape& shape, int outline) {
    if (shape.Picture.Pixels.empty()) return {};
    outline = std::max(outline, 0);
    return {shape.Picture.Grown(outline), shape.Left - outline, shape.Top - outline};
}

Typeface::Font Typeface::Open() const {
    Font font(TTF_OpenFontRW(Sdl::Stream(m_file), SDL_TRUE, MeasuringSize));
    if (!font) throw std::runtime_error(fmt::format("The game's font is damaged: {}.", TTF_GetError()));
    // Hinted shapes would not grow in proportion to the size.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

}  // namespace Platform
