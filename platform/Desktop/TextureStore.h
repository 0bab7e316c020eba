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

    /// None for what is not a PNG, or one too large for the device, as its header says (`PngHeader`).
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

    /// A picture's life, where pictures load ahead. Each is in one of these states, and moves only as this says:
    ///
    /// | state         | the driver has                           | moves to      | when                            |
    /// |---------------|------------------------------------------|---------------|---------------------------------|
    /// | Queued        | nothing                                  | Decoding      | its turn comes, or it is drawn  |
    /// | Decoding      | nothing                                  | Arriving      | decoded: its first band is in   |
    /// |               |                                          | Loaded        | decoded: all of it went at once |
    /// | Arriving      | the first bands of its largest level     | Loaded        | its last band is in             |
    /// | Loaded        | its largest level, and the smaller made  | MakingSmaller | drawn small at a level it lacks |
    /// |               |                                          | LetGo         | drawn only small for 120 frames |
    /// | MakingSmaller | its largest level                        | Loaded        | its smaller levels are in       |
    /// | LetGo         | its smaller levels                       | ComingBack    | drawn large, or wanted          |
    /// | ComingBack    | its smaller levels, bands of the largest | Loaded        | its largest level is in again   |
    ///
    /// Drawn while it is decoding or arriving, a picture is waited for and handed over whole; wanted, it is handed over
    /// whole once it has been decoded. One that can't be decoded or handed over is Failed, and nothing tries again.
    /// Where pictures load as drawn, each is AsDrawn until it fails: its levels load when a frame draws them, and go
    /// when one doesn't. A page of small pictures, made here, is a Page. Any becomes Free when it is removed, and its
    /// id waits for the next picture.
    enum class State {
        Free,
        Queued,
        Decoding,
        Arriving,
        Loaded,
        MakingSmaller,
        LetGo,
        ComingBack,
        Failed,
        AsDrawn,
        Page
    };

    /// Free for plain white and for what is not a picture.
    State StateOf(TextureId texture);

    /// Whether the table above has that move. The store makes no other: trying one is a programming error, which ends
    /// the program with a line that names both states.
    static bool CanMove(State from, State to);

private:
    friend class TextureStoreMoves;  // tries the moves that the table lacks

    struct Entry {
        State Is = State::Free;
        int Width = 0, Height = 0;
        std::optional<bool> Opaque;                  // known once it has been decoded
        std::string Png;                             // to load it from, again or at its smaller levels
        std::shared_future<DecodedPicture> Picture;  // being decoded, or decoded and handed to the driver
        Sdl::Texture Partial;  // arriving or coming back: its largest level, until all rows are in
        int RowsIn = 0;
        std::vector<Sdl::Texture> Levels;  // none where it is not loaded
        long ArrivedIn = 0;                // ahead: the frame that handed over the last rows of its largest level
        long LargeIn = 0;                  // ahead: the last frame that drew it from its largest level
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
    /// Whether its picture is decoded, and waits to be handed over.
    static bool Decoded(const Entry& entry);
    /// Every move from one state to another, and what it does.
    void Enter(Entry& entry, State next);
    /// None for plain white.
    Entry* Find(TextureId texture);
    /// None if it can't be loaded.
    SDL_Texture* Loaded(Entry& entry, std::size_t level);
    /// May give another level, while the one asked for is being made.
    SDL_Texture* LoadedAhead(Entry& entry, std::size_t level);
    /// Loads one level, or all. False when it fails.
    bool Load(Entry& entry, const DecodedPicture& picture, std::optional<std::size_t> only = {}) const;
    /// Hands the driver at most about that many pixels of a decoded picture. Gives how many it handed.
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
