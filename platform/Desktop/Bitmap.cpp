#include "platform/Desktop/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <span>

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

/// For each pixel, the row of the nearest covered pixel in its column, or one far outside.
std::vector<int> NearestCoveredRows(const std::vector<std::uint8_t>& cover, int width, int height) {
    constexpr int Far = 1 << 20;
    std::vector<int> rows(cover.size());
    for (int x = 0; x < width; ++x) {
        int above = -Far;
        for (int y = 0; y < height; ++y) {
            if (cover[std::size_t(y) * width + x]) above = y;
            rows[std::size_t(y) * width + x] = above;
        }
        int below = 2 * Far;
        for (int y = height - 1; y >= 0; --y) {
            if (cover[std::size_t(y) * width + x]) below = y;
            int& row = rows[std::size_t(y) * width + x];
            if (below - y < y - row) row = below;
        }
    }
    return rows;
}

/// Over a row, the nearest covered pixels: each column that has one offers a parabola of squared distance, and the
/// lowest of them at each point is kept, as `count` pieces, each from its start to the next one's. Gives the count.
int LowerEnvelope(const int* nearest, int y, int height, std::vector<int>& rowDistance, std::vector<int>& columns,
                  std::vector<float>& starts) {
    const int width = int(columns.size());
    int last = -1;
    for (int column = 0; column < width; ++column) {
        if (nearest[column] < 0 || nearest[column] >= height) continue;
        rowDistance[column] = (y - nearest[column]) * (y - nearest[column]);
        const auto lifted = [&](int c) { return float(rowDistance[c] + c * c); };
        float start = -std::numeric_limits<float>::infinity();
        while (last >= 0) {
            const int before = columns[last];
            start = (lifted(column) - lifted(before)) / float(2 * (column - before));
            if (start > starts[last]) break;
            --last;
        }
        ++last;
        columns[last] = column;
        starts[last] = last == 0 ? -std::numeric_limits<float>::infinity() : start;
        starts[last + 1] = std::numeric_limits<float>::infinity();
    }
    return last + 1;
}

/// The offsets within a radius, nearest first.
class ReachTable {
public:
    struct Step {
        int X = 0, Y = 0;
        float Length = 0;
    };

    static const ReachTable& For(int radius) {
        thread_local std::vector<std::unique_ptr<ReachTable>> tables;
        if (tables.size() <= std::size_t(radius)) tables.resize(radius + 1);
        if (!tables[radius]) tables[radius] = std::make_unique<ReachTable>(radius);
        return *tables[radius];
    }

    explicit ReachTable(int radius) {
        const int furthest = radius * radius;
        for (int y = -radius; y <= radius; ++y) {
            for (int x = -radius; x <= radius; ++x) {
                if (x * x + y * y <= furthest) m_steps.push_back({x, y, std::sqrt(float(x * x + y * y))});
            }
        }
        std::ranges::stable_sort(m_steps, {}, [](const Step& step) { return step.X * step.X + step.Y * step.Y; });
        for (std::size_t i = 0; i < m_steps.size(); ++i) {
            const Step& step = m_steps[i];
            m_from.resize(std::size_t(step.X * step.X + step.Y * step.Y) + 1, i);
        }
    }

    /// Those at least as far as the square root of `squared`.
    std::span<const Step> From(int squared) const {
        const std::size_t first = std::size_t(squared) < m_from.size() ? m_from[squared] : m_steps.size();
        return std::span(m_steps).subspan(first);
    }

private:
    std::vector<Step> m_steps;
    std::vector<std::size_t> m_from;  // by squared length, the first step that long or longer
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
    radius = std::max(radius, 0);
    const int width = Width + 2 * radius, height = Height + 2 * radius;
    Bitmap grown(width, height);
    // How much each pixel of the grown picture is covered by the shape itself.
    std::vector<std::uint8_t> cover(grown.Pixels.size());
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) cover[std::size_t(y + radius) * width + x + radius] = At(x, y).A;
    }
    const auto covered = [&](int x, int y) -> std::uint8_t {
        return x >= 0 && y >= 0 && x < width && y < height ? cover[std::size_t(y) * width + x] : 0;
    };
    if (radius == 0) {
        for (std::size_t i = 0; i < cover.size(); ++i) grown.Pixels[i].A = cover[i];
        return grown;
    }

    // Each covered pixel reaches `radius` further, and as much again as it is covered; a pixel of the grown shape is
    // covered as far as the longest reach passes it, which keeps curves smooth. Only the nearest covered pixel, and
    // those at most one further, can reach furthest: the nearest are found for all pixels at once, row by row over
    // the nearest in each column, and the others only at the rim.
    const std::vector<int> rows = NearestCoveredRows(cover, width, height);
    const ReachTable& reach = ReachTable::For(radius + 2);
    const int beyond = (radius + 1) * (radius + 1);
    std::vector<int> columns(width);
    std::vector<int> rowDistance(width);
    std::vector<float> starts(width + 1);
    for (int y = 0; y < height; ++y) {
        const int* nearest = &rows[std::size_t(y) * width];
        const int count = LowerEnvelope(nearest, y, height, rowDistance, columns, starts);
        if (count == 0) continue;
        Pixel* row = &grown.At(0, y);
        for (int x = 0, piece = 0; x < width; ++x) {
            while (starts[piece + 1] < float(x)) ++piece;
            const int column = columns[piece];
            const int squared = (x - column) * (x - column) + rowDistance[column];
            if (squared >= beyond) continue;
            const float distance = std::sqrt(float(squared));
            float shortfall = distance - float(covered(column, nearest[column])) / 255;
            if (shortfall > float(radius - 1)) {
                for (const ReachTable::Step& step : reach.From(squared)) {
                    if (step.Length >= shortfall + 1) break;
                    if (const std::uint8_t a = covered(x + step.X, y + step.Y)) {
                        shortfall = std::min(shortfall, step.Length - float(a) / 255);
                    }
                }
            }
            row[x].A = std::uint8_t(std::clamp(float(radius) - shortfall, 0.0f, 1.0f) * 255 + 0.5f);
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
