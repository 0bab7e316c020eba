#include "platform/Desktop/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/Desktop/Sdl.h"

namespace Platform {
namespace {

/// The mean of pixels, in which a colour counts as much as it is seen.
struct Mix {
    unsigned B = 0, G = 0, R = 0, A = 0, Count = 0;

    void Add(Bitmap::Pixel pixel) {
        B += pixel.B * pixel.A;
        G += pixel.G * pixel.A;
        R += pixel.R * pixel.A;
        A += pixel.A;
        ++Count;
    }

    Bitmap::Pixel Mean() const {
        if (A == 0) return {};
        const auto divide = [](unsigned sum, unsigned by) { return std::uint8_t((sum + by / 2) / by); };
        return {divide(B, A), divide(G, A), divide(R, A), divide(A, Count)};
    }
};

}  // namespace

std::optional<Bitmap> Sdl::ToBitmap(Surface surface) {
    // Only a conversion of the whole surface knows about palettes and colour keys.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), PixelFormat, 0));
    }
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    const int result = SDL_ConvertPixels(bitmap.Width, bitmap.Height, surface->format->format, surface->pixels,
                                         surface->pitch, PixelFormat, bitmap.Pixels.data(), bitmap.Pitch());
    if (result != 0) return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view png) {
    return Sdl::ToBitmap(Sdl::Surface(IMG_LoadTyped_RW(Sdl::Stream(png), SDL_TRUE, "PNG")));
}

bool Bitmap::SavePng(const std::string& path) const {
    const Sdl::Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Width, Height, 32,
                                                               Pitch(), Sdl::PixelFormat));
    return view && IMG_SavePNG(view.get(), path.c_str()) == 0;
}

bool Bitmap::Opaque() const {
    return std::ranges::all_of(Pixels, [](Pixel pixel) { return pixel.A == 255; });
}

PixelRect Bitmap::VisibleBounds() const {
    int left = Width, top = Height, right = 0, bottom = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (At(x, y).A == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return bottom == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cropped(PixelRect area) const {
    Bitmap part(area.Width, area.Height);
    for (int y = 0; y < area.Height; ++y) std::copy_n(&At(area.X, area.Y + y), area.Width, &part.At(0, y));
    return part;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((Width + 1) / 2, (Height + 1) / 2);
    for (int y = 0; y < half.Height; ++y) {
        const int top = y * Height / half.Height, bottom = std::min(top + 1, Height - 1);
        for (int x = 0; x < half.Width; ++x) {
            const int left = x * Width / half.Width, right = std::min(left + 1, Width - 1);
            Mix mix;
            for (const Pixel pixel : {At(left, top), At(right, top), At(left, bottom), At(right, bottom)}) {
                mix.Add(pixel);
            }
            half.At(x, y) = mix.Mean();
        }
    }
    return half;
}

Bitmap Bitmap::Grown(int radius) const {
    const auto solid = [&](int x, int y) { return x >= 0 && y >= 0 && x < Width && y < Height && At(x, y).A == 255; };
    // How far each pixel of a disc is from its centre.
    const int side = 2 * radius + 1;
    std::vector<float> distances(std::size_t(side) * side);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            distances[std::size_t(dy + radius) * side + dx + radius] = std::sqrt(float(dx * dx + dy * dy));
        }
    }

    Bitmap grown(Width + 2 * radius, Height + 2 * radius);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (At(x, y).A == 0) continue;
            // Each pixel of the edge stamps a disc, larger the more the pixel is covered, which keeps curves smooth.
            const bool inner = solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1);
            if (inner) {
                grown.At(x + radius, y + radius).A = 255;
                continue;
            }
            const float reach = float(radius) + At(x, y).A / 255.0f;
            const float* distance = distances.data();
            for (int dy = 0; dy < side; ++dy) {
                Pixel* row = &grown.At(x, y + dy);
                for (int dx = 0; dx < side; ++dx, ++distance) {
                    const float cover = std::clamp(reach - *distance, 0.0f, 1.0f);
                    row[dx].A = std::max(row[dx].A, std::uint8_t(cover * 255 + 0.5f));
                }
            }
        }
    }
    return grown;
}

void Bitmap::BleedColors() {
    for (int y = 0; y < Height; ++y) {
        const Pixel* rows[] = {&At(0, std::max(y - 1, 0)), &At(0, y), &At(0, std::min(y + 1, Height - 1))};
        const auto visible = [&](int x) { return (rows[0][x].A | rows[1][x].A | rows[2][x].A) != 0; };
        for (int x = 0; x < Width; ++x) {
            const int left = std::max(x - 1, 0), right = std::min(x + 1, Width - 1);
            if (rows[1][x].A != 0 || !(visible(left) || visible(x) || visible(right))) continue;
            Mix mix;
            for (const Pixel* row : rows) {
                for (int column = left; column <= right; ++column) mix.Add(row[column]);
            }
            At(x, y) = mix.Mean();
            At(x, y).A = 0;
        }
    }
}

}  // namespace Platform
