#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Desktop/PictureDecoder.h"
#include "platform/Desktop/Sdl.h"

namespace Platform {

/// A renderer's textures, and the drawing of triangles with them.
class TextureStore {
public:
    enum class Loading {
        /// For a window: pictures are decoded in the background, so that none stalls a frame, and stay until removed.
        Ahead,
        /// For screenshots: only what the last frame drew is loaded, and of the rest only the PNG is kept.
        AsDrawn
    };

    TextureStore(SDL_Renderer* renderer, Loading loading);

    /// None for what is not a PNG.
    std::optional<TextureId> Add(std::string_view png);
    /// Frees its pixels, and its id for a later picture.
    void Remove(TextureId texture);
    /// Stores a small picture, to be drawn at its own size, on a page that it shares with others.
    /// Gives its texture, coordinates and size, which is zero when there is no room for it.
    Glyph Pack(const Bitmap& picture);

    /// Ahead, false while it is still being decoded.
    bool IsOpaque(TextureId texture);
    bool IsLoaded(TextureId texture);
    /// Hidden now, and soon shown: decoded before what nothing asked for, and uploaded as soon as it has been.
    void Want(TextureId texture);
    void BeginFrame();
    void Draw(TextureId texture, std::span<const Vertex> vertices);

private:
    struct Entry {
        int Width = 0, Height = 0;
        std::optional<bool> Opaque;                   // known once it has been decoded
        std::string Png;                              // to load it from, again or at its smaller levels
        std::shared_future<DecodedPicture> Decoding;  // ahead: until it has been decoded
        std::shared_future<DecodedPicture> Arrived;   // ahead: decoded, and handed to the driver a band at a time
        Sdl::Texture Partial;                         // ahead: its first level, until all its rows are in
        int RowsIn = 0;
        std::vector<Sdl::Texture> Levels;  // none where it is not loaded; empty for a free id
        long ArrivedIn = 0;                // ahead: the frame that handed over the last rows of its first level
        long LargeIn = 0;                  // ahead: the last frame that drew it from its first level
        bool Queued = false;               // ahead: waiting for its turn to be decoded
        bool Drawn = false;                // since the frame began
    };

    /// Where the next small picture goes: pages fill up row by row.
    struct Shelf {
        TextureId Page = 0;
        int X = 0, Y = 0, Height = 0;
    };

    /// Draws one triangle of each kind, and waits until the driver has drawn them.
    void Warm() const;
    static std::size_t LevelFor(const Entry& entry, const Vertex* triangle);
    static bool HasSmaller(const Entry& entry);
    /// Whether it has let its first level go, and is drawn from the smaller ones.
    static bool DrawnSmall(const Entry& entry);
    /// None for plain white.
    Entry* Find(TextureId texture);
    /// None if it can't be loaded.
    SDL_Texture* Loaded(Entry& entry, std::size_t level);
    /// May give another level, while the one asked for is being made.
    SDL_Texture* LoadedAhead(Entry& entry, std::size_t level);
    /// Loads one level, or all.
    void Load(Entry& entry, const DecodedPicture& picture, std::optional<std::size_t> only = {}) const;
    /// Hands the driver at most about that many pixels of a picture that has arrived. Gives how many it handed.
    long LoadSome(Entry& entry, long pixels);
    void UnloadUndrawn();
    /// Hands the decoder the next pictures of the queue, as far as the pixels in hand allow.
    void DecodeAhead();
    Sdl::Texture Upload(const Bitmap& picture) const;
    Sdl::Texture MakeTexture(int width, int height) const;
    /// Rows of the picture into the texture of its size.
    bool Fill(SDL_Texture* texture, const Bitmap& picture, int firstRow, int rows) const;
    TextureId Store(Entry entry);
    void Submit(SDL_Texture* texture, bool opaque, std::span<const Vertex> vertices) const;

    SDL_Renderer* m_renderer;
    std::optional<PictureDecoder> m_decoder;  // when loading ahead
    std::vector<Entry> m_entries;             // by id, less one
    std::vector<TextureId> m_free;            // removed, for the next pictures
    std::deque<TextureId> m_queue;            // ahead: in the order added, to be decoded
    bool m_uploadedSinceSettled = false;      // ahead: since the allocator last heard that all pictures were in
    long m_frame = 0;
    Shelf m_shelf;
};

}  // namespace Platform
