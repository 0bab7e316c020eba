#pragma once

#include <SDL_ttf.h>

#include <string>
#include <unordered_map>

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

    /// Throws `std::runtime_error` when the bytes are not a font.
    explicit Typeface(std::string file);

    FontMetrics Metrics() const { return m_metrics; }
    /// As a fraction of the font size.
    float Advance(char32_t character);
    /// The picture of a blank is empty.
    Shape Rasterise(char32_t character, int size, int outline);

private:
    using Font = Owned<TTF_Font, TTF_CloseFont>;

    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    Font Open() const;

    Library m_library;
    std::string m_file;
    Font m_measuring, m_drawing;
    int m_drawingSize = 0;  // pixels: setting it empties the font's own cache, so it is set only when it changes
    FontMetrics m_metrics;
    std::unordered_map<char32_t, float> m_advances;
};

}  // namespace Platform
