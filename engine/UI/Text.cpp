/*
 * Lays out a string in units of the font size and draws it as textured quads, one for each glyph.
 * CurrentLayout keeps one Layout and replaces it when the text or the request differs; building it
 * breaks the lines and searches for a size that fits. Draw picks a glyph size, then paints from
 * back to front with DrawPass. DrawPass, ForShownLines and MakeGlyphs read m_layout directly, so
 * CurrentLayout must have run before them.
 */
#include "engine/UI/Text.h"

#include <limits>
#include <utility>

#include "engine/Core/Application.h"
#include "engine/Core/Object.h"
#include "engine/Render/Painter.h"
#include "engine/UI/Utf8.h"

namespace Engine {
namespace {

/// Glyphs are rasterised at these sizes only, and drawn a little smaller. So the cache stays small, and a text that
/// grows or shrinks finds its glyphs there.
constexpr int GlyphSizes[] = {12, 16, 20, 25, 32, 40, 52, 68, 90, 120, 160, 220};
constexpr float SmallestDrawn = 2;  // pixels

int GlyphSizeFor(float pixels) {
    // Takes the first size that is at least 98% of what is wanted, so glyphs are enlarged by about
    // 2% at most: 40.5 pixels uses 40, but 41 uses 52. Beyond the last size, 220 serves for
    // everything.
    const auto fitting = std::ranges::find_if(GlyphSizes, [&](int size) { return float(size) >= pixels * 0.98f; });
    return fitting != std::end(GlyphSizes) ? *fitting : *std::rbegin(GlyphSizes);
}

std::u32string Printable(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    // Tabs must become spaces before the erasure below, which would otherwise drop them as control
    // characters and join the words around them.
    std::ranges::replace(characters, U'\t', U' ');
    std::ranges::replace(characters, Utf8::Invalid, U'?');
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return characters;
}

}  // namespace

/// Lengths are fractions of the font size, unless they say otherwise.
struct Text::Layout {
    struct Request {
        float FontSize = 0, Outline = 0;
        Vec2 Room;  // in the object's units
        bool Wrap = false;

        bool operator==(const Request&) const = default;
    };
    struct Line {
        std::size_t Begin = 0, End = 0;
    };

    // Members are initialised in the order they are declared, and Characters is decoded from
    // Value, so Value has to stay above it.
    std::string Value;
    Request Asked;
    Platform::FontMetrics Font;
    std::u32string Characters;
    std::vector<float> Pen{0};  // before each character and after the last, were they all on one line
    std::vector<Line> Lines;
    float Size = 0;  // the fitted font size
    /// The lines whose outlined letters have been asked for (`Display::MakeGlyphs`), at this glyph size and outline
    /// in pixels.
    std::vector<bool> LinesMade;
    int MadeSize = 0, MadeOutline = 0;

    Layout(std::string value, Request asked, Platform::Display& display)
        : Value(std::move(value)), Asked(asked), Font(display.Font()), Characters(Printable(Value)) {
        for (const char32_t character : Characters) {
            // Advances of 0.5 and 0.6 make Pen {0, 0.5, 1.1}, so the width of any run is one
            // subtraction. A line break takes an entry but no width, which keeps the indices in
            // step with Characters.
            Pen.push_back(Pen.back() + (character == U'\n' ? 0 : display.Advance(character)));
        }
        if (FitsAt(asked.FontSize)) return;

        float fitting = 0, tooLarge = asked.FontSize;
        // Each round halves the gap between a size that fits and one that does not. From 40 it
        // tries 20, then 30 or 10, and after twelve rounds is within about 0.01.
        for (int i = 0; i < 12; ++i) {
            const float middle = (fitting + tooLarge) / 2;
            (FitsAt(middle) ? fitting : tooLarge) = middle;
        }
        // The last size tried may have been too large and left its own line breaks in Lines, so
        // the best one is laid out again.
        FitsAt(fitting);
    }

    float WidthOf(Line line) const { return Pen[line.End] - Pen[line.Begin]; }
    /// The first line counts as one font size, with its capitals in the middle of that.
    float Height() const { return 1 + float(Lines.size() - 1) * Font.LineHeight; }

    /// Lays it out at that size.
    bool FitsAt(float size) {
        constexpr float Unlimited = std::numeric_limits<float>::max();
        // Turns room in object units into font sizes: 200 units at size 40 are 5. An outline of
        // 0.1 then leaves 4.8 for the letters, as it takes its share on both sides.
        const auto limit = [&](float room) { return room > 0 && size > 0 ? room / size : Unlimited; };
        const float width = limit(Asked.Room.x) - 2 * Asked.Outline;

        Size = size;
        // Without wrapping only the written line breaks count, but the real width is still tested
        // below, so a long line shrinks the text.
        BreakLines(Asked.Wrap ? width : Unlimited);
        return Height() <= limit(Asked.Room.y) &&
               std::ranges::all_of(Lines, [&](Line line) { return WidthOf(line) <= width; });
    }

    void BreakLines(float width) {
        // There is at least one line, even for empty text; Height subtracts one from the count and
        // relies on that.
        Lines.assign(1, {});
        for (std::size_t at = 0; at < Characters.size();) {
            if (Characters[at] == U' ') {
                // A space does not move the line's End. It gains width only when a later word on
                // the same line takes End past it, so spaces at a wrap or at the end count for
                // nothing.
                ++at;
            } else if (Characters[at] == U'\n') {
                ++at;
                Lines.push_back({at, at});
            } else {
                const std::size_t wordEnd = std::min(Characters.find_first_of(U" \n", at), Characters.size());
                const Line line = Lines.back();
                // With a width of 5 and advances of 1, "aaa bbb" would need 7, so "bbb" starts a
                // new line. The first word of a line stays there however wide it is, and FitsAt
                // then rejects the size.
                if (line.End > line.Begin && WidthOf({line.Begin, wordEnd}) > width) Lines.push_back({at, at});
                at = Lines.back().End = wordEnd;
            }
        }
    }
};

Text::Text(std::string value) : Value(std::move(value)) {}

Text::~Text() = default;

float Text::FittedSize() {
    return CurrentLayout().Size;
}

int Text::LineCount() {
    return int(CurrentLayout().Lines.size());
}

void Text::Draw(Painter& painter) {
    if (Value.empty() || Tint.a <= 0) return;

    const Layout& layout = CurrentLayout();
    const Pose pose = Owner().DrawnPose();
    const Vec2 scale = pose.Scale * painter.View.Scale;
    // The larger axis of the scale decides, so that glyphs are not stretched along it.
    const float pixels = layout.Size * std::max(std::abs(scale.x), std::abs(scale.y));
    // Written as a negation so that a NaN size is turned away too.
    if (!(pixels >= SmallestDrawn)) return;

    const int glyphSize = GlyphSizeFor(pixels);
    if (Outline > 0 || Shadow > 0) {
        // A thin outline is kept at one pixel or more: 0.01 at glyph size 16 rounds to 0 and
        // becomes 1.
        const int outline = Outline > 0 ? std::max(RoundToInt(Outline * float(glyphSize)), 1) : 0;
        if (outline > 0) MakeGlyphs(painter, pose, glyphSize, outline);
        // The outline lies under the letters too. Fading it sooner keeps a fading text from turning dark.
        const Color color = OutlineColor.WithAlpha(OutlineColor.a * Tint.a * Tint.a * painter.Opacity);
        if (Shadow > 0) DrawPass(painter, pose, {glyphSize, outline, Shadow, color});
        if (outline > 0) DrawPass(painter, pose, {glyphSize, outline, 0, color});
    }
    DrawPass(painter, pose, {glyphSize, 0, 0, Tint});
}

void Text::DrawPass(Painter& painter, const Pose& pose, const Pass& pass) const {
    const Layout& layout = *m_layout;
    Platform::Display& display = painter.GetDisplay();
    // Object units for each glyph pixel: a fitted size of 30 drawn from glyphs of 40 gives 0.75.
    const float size = layout.Size, perPixel = size / float(pass.GlyphSize);
    ForShownLines(painter, pose, pass.Drop, [&](std::size_t line, Vec2 start) {
        const auto [begin, end] = layout.Lines[line];
        for (std::size_t i = begin; i < end; ++i) {
            if (layout.Characters[i] == U' ') continue;
            const Platform::Glyph& glyph = display.GetGlyph(layout.Characters[i], pass.GlyphSize, pass.Outline);
            const Vec2 pen = start + Vec2{size * layout.WidthOf({begin, i}), 0};
            // Top and Height count downwards while y points up here, so this is the glyph's lower
            // left corner. The V coordinates are turned over below for the same reason.
            const Vec2 corner = pen + Vec2{glyph.Left, -glyph.Top - glyph.Height} * perPixel;
            painter.Quad(glyph.Texture, pose, {corner, corner + Vec2{glyph.Width, glyph.Height} * perPixel}, pass.Tint,
                         {{glyph.U0, 1 - glyph.V1}, {glyph.U1, 1 - glyph.V0}});
        }
    });
}

void Text::ForShownLines(const Painter& painter, const Pose& pose, float drop,
                         const std::function<void(std::size_t, Vec2)>& each) const {
    const Layout& layout = *m_layout;
    const float size = layout.Size;
    const Vec2 anchor = PointIn(Owner().LocalRect(), Alignment);
    // Alignment.y of 1 hangs the block from the anchor, and 0 stands it on top. At 0.5, a block
    // 2.2 high at size 40 begins 44 above the anchor.
    const float top = anchor.y + size * layout.Height() * (1 - Alignment.y);

    // With a CapHeight of 0.7 the baseline lies 0.85 of the size below the top, leaving 0.15 both
    // above and below the capitals.
    float baseline = top - size * ((1 + layout.Font.CapHeight) / 2 + drop);
    for (std::size_t line = 0; line < layout.Lines.size(); ++line) {
        const float width = size * layout.WidthOf(layout.Lines[line]), rim = size * Outline;
        // The outline's rim is kept inside the anchor at either side: at alignment 0 the letters
        // begin one rim in, and at 1 they end one rim short.
        const float left = anchor.x + rim - (width + 2 * rim) * Alignment.x;
        // The baseline moves on for each line, including those that are not shown.
        const float y = std::exchange(baseline, baseline - size * layout.Font.LineHeight);
        if (painter.Shows(pose, Grown({{left, y}, {left + width, y + size}}, Margins::All(size / 2)))) {
            each(line, {left, y});
        }
    }
}

void Text::MakeGlyphs(const Painter& painter, const Pose& pose, int glyphSize, int outline) {
    Layout& layout = *m_layout;
    // The marks hold for one glyph size and outline only. A new Layout starts with both at 0, so
    // the first call comes in here and gives LinesMade its length before it is indexed.
    if (layout.MadeSize != glyphSize || layout.MadeOutline != outline) {
        layout.LinesMade.assign(layout.Lines.size(), false);
        layout.MadeSize = glyphSize;
        layout.MadeOutline = outline;
    }
    std::u32string shown;
    ForShownLines(painter, pose, 0, [&](std::size_t line, Vec2) {
        if (layout.LinesMade[line]) return;
        layout.LinesMade[line] = true;
        shown.append(layout.Characters, layout.Lines[line].Begin, layout.Lines[line].End - layout.Lines[line].Begin);
    });
    std::erase(shown, U' ');
    if (!shown.empty()) painter.GetDisplay().MakeGlyphs(shown, glyphSize, outline);
}

const Text::Layout& Text::CurrentLayout() {
    const Layout::Request request{FontSize, Outline, Owner().Size(), Wrap};
    // Outline is part of the request because it uses up width. Tint, Alignment and Shadow are read
    // while drawing and need no new layout.
    if (!m_layout || m_layout->Asked != request || m_layout->Value != Value) {
        m_layout = std::make_unique<Layout>(Value, request, GetDevice().GetDisplay());
    }
    return *m_layout;
}

}  // namespace Engine
