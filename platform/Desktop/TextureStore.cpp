#include "platform/Desktop/TextureStore.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/Log.h"

namespace Platform {
namespace {

constexpr int SmallestLevel = 8;  // pixels along the shorter side
constexpr long LargePixels = 500'000;
constexpr long LargeBudgetPixels = 6'000'000;  // 32 MB with all levels: the backdrops of the lobby and of one arena
constexpr int PageSize = 1024;
constexpr int PageGap = 2;  // keeps neighbours out of each other's filtering

static_assert(sizeof(Rgba) == sizeof(SDL_Color));

/// From the header, without decoding; zero when there is none.
long PixelsIn(std::string_view png) {
    constexpr std::size_t SizeOffset = 16;
    std::array<Uint32, 2> sides{};
    if (png.size() >= SizeOffset + sizeof sides) std::memcpy(sides.data(), &png[SizeOffset], sizeof sides);
    return long(Uint16(SDL_SwapBE32(sides[0]))) * Uint16(SDL_SwapBE32(sides[1]));
}

}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer, Loading loading) : m_renderer(renderer), m_loading(loading) {
#ifdef __GLIBC__
    // Left to itself, the allocator learns to keep freed blocks the size of a backdrop instead of giving them back.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
}

std::optional<TextureId> TextureStore::Add(std::string_view png) {
    MakeRoom(PixelsIn(png));
    std::optional<Bitmap> picture = Bitmap::FromPng(png);
    if (!picture) return std::nullopt;

    Entry entry{picture->Width, picture->Height, picture->Opaque(), std::string(png)};
    entry.LastUsed = m_frame;
    entry.Levels.emplace_back();
    for (int side = std::min(entry.Width, entry.Height); side >= 2 * SmallestLevel; side /= 2)
        entry.Levels.emplace_back();
    if (m_loading == Loading::AllLevels) Load(entry, std::move(*picture), 0, entry.Levels.size() - 1);
    return Store(std::move(entry));
}

Glyph TextureStore::Pack(const Bitmap& picture) {
    const int width = picture.Width + PageGap, height = picture.Height + PageGap;
    if (picture.Pixels.empty() || std::max(width, height) + PageGap > PageSize) return {};

    if (m_shelf.X + width > PageSize) m_shelf = {m_shelf.Page, PageGap, m_shelf.Y + m_shelf.Height};
    if (m_shelf.Page == 0 || m_shelf.Y + height > PageSize) {
        Entry page{PageSize, PageSize};
        if (!page.Levels.emplace_back(Upload(Bitmap(PageSize, PageSize)))) return {};
        m_shelf = {Store(std::move(page)), PageGap, PageGap};
    }
    const SDL_Rect area{m_shelf.X, m_shelf.Y, picture.Width, picture.Height};
    SDL_UpdateTexture(m_entries[m_shelf.Page - 1].Levels[0].get(), &area, picture.Pixels.data(), picture.Pitch());
    m_shelf.X += width;
    m_shelf.Height = std::max(m_shelf.Height, height);

    return {.Texture = m_shelf.Page,
            .U0 = float(area.x) / PageSize,
            .V0 = float(area.y) / PageSize,
            .U1 = float(area.x + area.w) / PageSize,
            .V1 = float(area.y + area.h) / PageSize,
            .Width = float(area.w),
            .Height = float(area.h)};
}

bool TextureStore::IsOpaque(TextureId texture) const {
    return texture > 0 && texture <= int(m_entries.size()) && m_entries[texture - 1].Opaque;
}

void TextureStore::MakeRoom(long pixels) {
    if (pixels <= LargePixels) return;
    std::vector<Entry*> large;
    for (Entry& entry : m_entries) {
        if (entry.Loaded && entry.Pixels() > LargePixels) large.push_back(&entry);
    }
    std::ranges::sort(large, std::greater(), &Entry::LastUsed);

    for (Entry* entry : large) {
        pixels += entry->Pixels();
        if (pixels <= LargeBudgetPixels || entry->LastUsed >= m_frame - 1) continue;
        for (Sdl::Texture& level : entry->Levels) level.reset();
        entry->Loaded = false;
    }
}

void TextureStore::Draw(TextureId texture, std::span<const Vertex> vertices) {
    vertices = vertices.first(vertices.size() / 3 * 3);
    if (texture <= 0 || texture > int(m_entries.size())) return Submit(nullptr, true, vertices);

    Entry& entry = m_entries[texture - 1];
    entry.LastUsed = m_frame;
    while (!vertices.empty()) {
        const std::size_t level = LevelFor(entry, &vertices[0]);
        std::size_t count = 3;
        while (count < vertices.size() && LevelFor(entry, &vertices[count]) == level) count += 3;
        if (SDL_Texture* loaded = Loaded(entry, level)) Submit(loaded, entry.Opaque, vertices.first(count));
        vertices = vertices.subspan(count);
    }
}

std::size_t TextureStore::LevelFor(const Entry& entry, const Vertex* triangle) {
    if (entry.Levels.size() == 1) return 0;
    const Vertex &a = triangle[0], &b = triangle[1], &c = triangle[2];
    const float x1 = b.X - a.X, y1 = b.Y - a.Y, u1 = (b.U - a.U) * entry.Width, v1 = (b.V - a.V) * entry.Height;
    const float x2 = c.X - a.X, y2 = c.Y - a.Y, u2 = (c.U - a.U) * entry.Width, v2 = (c.V - a.V) * entry.Height;

    // The screen pixels that a texel covers along each of the picture's axes. The larger decides, so that the squeezed
    // edge of a sliced picture stays as sharp as its corners.
    const float texelArea = std::abs(u1 * v2 - u2 * v1);
    const float alongU = std::hypot(x1 * v2 - x2 * v1, y1 * v2 - y2 * v1) / texelArea;
    const float alongV = std::hypot(x2 * u1 - x1 * u2, y2 * u1 - y1 * u2) / texelArea;

    // Linear filtering skips no texel down to half size. The limit is a little above, so that the two triangles of a
    // picture at exactly half size agree.
    std::size_t level = 0;
    for (float scale = std::max(alongU, alongV); scale < 0.51f && level + 1 < entry.Levels.size(); scale *= 2) ++level;
    return level;
}

void TextureStore::Load(Entry& entry, Bitmap picture, std::size_t first, std::size_t last) const {
    for (std::size_t level = 0; level <= last; ++level) {
        if (level > 0) picture = picture.Halved();
        if (level < first) continue;
        if (!entry.Opaque) picture.BleedColors();
        entry.Levels[level] = Upload(picture);
    }
    entry.Loaded = true;
}

SDL_Texture* TextureStore::Loaded(Entry& entry, std::size_t level) {
    if (entry.Levels[level] || entry.Png.empty()) return entry.Levels[level].get();

    if (!entry.Loaded) MakeRoom(entry.Pixels());
    if (std::optional<Bitmap> picture = Bitmap::FromPng(entry.Png)) {
        const bool all = m_loading == Loading::AllLevels;
        Load(entry, std::move(*picture), all ? 0 : level, all ? entry.Levels.size() - 1 : level);
    }
    if (!entry.Levels[level]) {
        Log::Error("Cannot load a picture of {}x{} pixels: {}", entry.Width, entry.Height, SDL_GetError());
        entry.Png.clear();  // so that no later frame tries again
        entry.Loaded = false;
    }
    return entry.Levels[level].get();
}

Sdl::Texture TextureStore::Upload(const Bitmap& picture) const {
    // Making a texture switches OpenGL's texturing off, unknown to SDL 2.26, and without shaders all that follows would
    // be white. After an empty, untextured triangle, SDL takes it to be off anyway.
    Submit(nullptr, true, std::array<Vertex, 3>{});
    SDL_RenderFlush(m_renderer);

    Sdl::Texture texture(
        SDL_CreateTexture(m_renderer, Sdl::PixelFormat, SDL_TEXTUREACCESS_STATIC, picture.Width, picture.Height));
    if (texture && SDL_UpdateTexture(texture.get(), nullptr, picture.Pixels.data(), picture.Pitch()) != 0) return {};
    return texture;
}

TextureId TextureStore::Store(Entry entry) {
    m_entries.push_back(std::move(entry));
    return TextureId(m_entries.size());
}

void TextureStore::Submit(SDL_Texture* texture, bool opaque, std::span<const Vertex> vertices) const {
    if (vertices.empty()) return;
    // Blending is much of the cost of a backdrop where there is no graphics card.
    const bool covers = opaque && std::ranges::all_of(vertices, [](const Vertex& v) { return v.Color.A == 255; });
    const SDL_BlendMode mode = covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(m_renderer, mode);
    }
    const Vertex& first = vertices.front();
    constexpr int Stride = sizeof(Vertex);
    SDL_RenderGeometryRaw(m_renderer, texture, &first.X, Stride, reinterpret_cast<const SDL_Color*>(&first.Color),
                          Stride, &first.U, Stride, int(vertices.size()), nullptr, 0, 0);
}

}  // namespace Platform
