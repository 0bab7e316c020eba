#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Core/Pose.h"
#include "engine/UI/Graphic.h"

namespace Engine {

/// UTF-8 text in the game's font. It wraps at spaces and line breaks, and shrinks until it fits its rectangle with
/// no word broken. Its colour is its tint. A width or height of 0 sets no limit.
class Text : public Graphic {
public:
    std::string Value;
    float FontSize = 40;  // the largest that it is drawn
    bool Wrap = true;
    Vec2 Alignment{0.5f, 0.5f};  // an `Anchor`
    float Outline = 0;           // as a fraction of the font size
    float Shadow = 0;            // how far the outline also reaches down, as a fraction of the font size
    Color OutlineColor = Color::Black;

    explicit Text(std::string value = {});
    ~Text() override;

    /// The font size at which it fits.
    float FittedSize();
    int LineCount();
    void Draw(Painter& painter) override;

private:
    struct Layout;
    /// One coat of all the letters: the shadow, the outline or the fill.
    struct Pass {
        int GlyphSize = 0, Outline = 0;  // pixels
        float Drop = 0;                  // as a fraction of the font size
        Color Tint;
    };

    void DrawPass(Painter& painter, const Pose& pose, const Pass& pass) const;
    /// Calls `each` with the index of each line that the painter shows, and where the line starts on its baseline,
    /// `drop` lower.
    void ForShownLines(const Painter& painter, const Pose& pose, float drop,
                       const std::function<void(std::size_t, Vec2)>& each) const;
    /// Asks the display to make the outlined letters of the lines that show and have not been asked for at this
    /// size, together, before the first is drawn: once for each change of the text, its size or its outline, and
    /// not every frame.
    void MakeGlyphs(const Painter& painter, const Pose& pose, int glyphSize, int outline);
    /// Laid out again only when the text, the font size or the rectangle has changed.
    const Layout& CurrentLayout();

    std::unique_ptr<Layout> m_layout;
};

}  // namespace Engine
