#pragma once

#include <string>
#include <vector>

#include "platform/Desktop/Sdl.h"

namespace Platform {

/// A renderer's textures, and the drawing of triangles with them.
///
/// A picture has levels, each half the size of the one before. Only its PNG is kept outside the driver, so that large
/// pictures can be unloaded when they are no longer drawn, and loaded again.
class TextureStore {
public:
    /// Loading all of a picture's levels at once spares later frames a stall; loading them as drawn spares memory.
    enum class Loading { AllLevels, AsDrawn };

    TextureStore(SDL_Renderer* renderer, Loading loading);

    /// None for a picture that can't be decoded.
    std::optional<TextureId> Add(std::string_view png);
    /// Stores a small picture, to be drawn at its own size, on a page that it shares with others.
    /// Gives its texture, coordinates and size, which is zero when there is no room for it.
    Glyph Pack(const Bitmap& picture);

    bool IsOpaque(TextureId texture) const;
    void BeginFrame() { ++m_frame; }
    void Draw(TextureId texture, std::span<const Vertex> vertices);

private:
    struct Entry {
        int Width = 0, Height = 0;
        bool Opaque = false;
        std::string Png;
        std::vector<Sdl::Texture> Levels;  // none where it is not loaded
        bool Loaded = false;               // any of its levels, from its PNG
        long LastUsed = 0;                 // a frame

        long Pixels() const { return long(Width) * Height; }
    };

    /// Where the next small picture goes: pages fill up row by row.
    struct Shelf {
        TextureId Page = 0;
        int X = 0, Y = 0, Height = 0;
    };

    static std::size_t LevelFor(const Entry& entry, const Vertex* triangle);
    /// Loads the levels from `first` to `last`.
    void Load(Entry& entry, Bitmap picture, std::size_t first, std::size_t last) const;
    SDL_Texture* Loaded(Entry& entry, std::size_t level);
    /// Before a large picture is loaded, unloads those that were drawn longest ago, as far as all would exceed their
    /// budget. What this frame or the last has drawn stays.
    void MakeRoom(long pixels);
    Sdl::Texture Upload(const Bitmap& picture) const;
    TextureId Store(Entry entry);
    void Submit(SDL_Texture* texture, bool opaque, std::span<const Vertex> vertices) const;

    SDL_Renderer* m_renderer;
    Loading m_loading;
    long m_frame = 0;
    std::vector<Entry> m_entries;  // by id, less one
    Shelf m_shelf;
};

}  // namespace Platform
