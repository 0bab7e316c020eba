#pragma once

#include <SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Desktop/Sdl.h"

namespace Platform {

/// Measures and rasterises the characters of a TrueType font. Needs no graphics driver.
class Typeface {
public:
    /// A character in white. `Left` and `Top` lead from the pen on the baseline to the picture's top left.
    struct Shape {
        Bitmap Picture;
        int Left = 0, Top = 0;
    };

    /// Throws `std::runtime_error` when the bytes are not a font. Each drawer may draw on a thread of its own, at the
    /// same time as the others.
    explicit Typeface(std::string file, int drawers = 1);

    FontMetrics Metrics() const { return m_metrics; }
    /// As a fraction of the font size.
    float Advance(char32_t character);
    /// The picture of a blank is empty.
    Shape Rasterise(char32_t character, int size, int outline) { return Outlined(Drawn(character, size), outline); }
    /// The character as that drawer of the font draws it, to be outlined.
    Shape Drawn(char32_t character, int size, std::size_t drawer = 0);
    /// The shape in white, grown by `outline` pixels. Touches no font: any thread may make outlines at once.
    static Shape Outlined(const Shape& shape, int outline);

private:
    using Font = Owned<TTF_Font, TTF_CloseFont>;

    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    Font Open() const;

    struct Drawer {
        Font Face;
        int Size = 0;  // pixels: setting it empties the font's own cache, so it is set only when it changes
    };

    Library m_library;
    std::string m_file;
    Font m_measuring;
    std::vector<Drawer> m_drawers;
    FontMetrics m_metrics;
    std::unordered_map<char32_t, float> m_advances;
};

}  // namespace Platform
