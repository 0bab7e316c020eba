#pragma once

#include <vector>

#include "platform/Desktop/Sdl.h"

namespace Platform {

/// A renderer's textures, and the drawing of triangles with them. No picture is kept outside the driver.
class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer) : m_renderer(renderer) {}

    /// Stores a picture with its half-size copies. None when the driver refuses it.
    std::optional<TextureId> Add(Bitmap picture);
    /// Stores a small picture, to be drawn at its own size, on a page that it shares with others.
    /// Gives its texture, coordinates and size, which is zero when there is no room for it.
    Glyph Pack(const Bitmap& picture);

    bool IsOpaque(TextureId texture) const;
    void Draw(TextureId texture, std::span<const Vertex> vertices, Blend blend) const;

private:
    struct Entry {
        int Width = 0, Height = 0;
        bool Opaque = false;
        std::vector<Sdl::Texture> Levels;  // each half the size of the one before
    };

    /// Where the next small picture goes: pages fill up row by row.
    struct Shelf {
        TextureId Page = 0;
        int X = 0, Y = 0, Height = 0;
    };

    static std::size_t LevelFor(const Entry& entry, const Vertex* triangle);
    Sdl::Texture Upload(const Bitmap& picture) const;
    TextureId Store(Entry entry);
    void Submit(SDL_Texture* texture, bool opaque, std::span<const Vertex> vertices, Blend blend) const;

    SDL_Renderer* m_renderer;
    std::vector<Entry> m_entries;  // by id, less one
    Shelf m_shelf;
};

}  // namespace Platform
