#pragma once

#include <vector>

#include "platform/Display.h"

namespace Platform {

/// A picture in memory, on its way to a texture or a file.
struct Bitmap {
    /// In the order that graphics drivers take fastest. Straight alpha; transparent white at first.
    struct Pixel {
        std::uint8_t B = 255, G = 255, R = 255, A = 0;
    };

    int Width = 0, Height = 0;
    std::vector<Pixel> Pixels;  // rows from the top

    Bitmap() = default;
    Bitmap(int width, int height) : Width(width), Height(height), Pixels(std::size_t(width) * height) {}

    static std::optional<Bitmap> FromPng(std::string_view png);
    bool SavePng(const std::string& path) const;

    Pixel& At(int x, int y) { return Pixels[std::size_t(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
    /// The bytes of a row.
    int Pitch() const { return Width * int(sizeof(Pixel)); }

    bool Opaque() const;
    /// The smallest rectangle around all that is not transparent; empty if there is nothing.
    PixelRect VisibleBounds() const;

    Bitmap Cropped(PixelRect area) const;
    /// Half as wide and high, rounded up.
    Bitmap Halved() const;
    /// Its shape in white, grown by `radius` pixels on every side.
    Bitmap Grown(int radius) const;
    /// Gives transparent pixels the colour of their visible neighbours, so that filtering mixes no dark fringe in.
    void BleedColors();
};

}  // namespace Platform
