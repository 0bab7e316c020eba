#include "platform/Desktop/TextureStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/Desktop/Allocator.h"
#include "platform/Log.h"
#include "platform/PngHeader.h"

namespace Platform {
namespace {

constexpr long UploadPixelsPerFrame = 500'000;  // two or three milliseconds; a large picture takes a few frames
constexpr long DecodedAheadPixels = 2'000'000;  // decoded or being decoded, before their upload: 8 MB
constexpr long LargePixels = 1'000'000;
constexpr long LeastTexturePixels = 16'384;  // what making a texture costs, in pixels handed over
constexpr int PageSize = 1024;
constexpr int PageGap = 2;         // keeps neighbours out of each other's filtering
constexpr long SmallFrames = 120;  // drawn small for this long, a picture lets its first level go

using State = TextureStore::State;

constexpr std::array<const char*, 11> StateNames{"Free",   "Queued",        "Decoding", "Arriving",
                                                 "Loaded", "MakingSmaller", "LetGo",    "ComingBack",
                                                 "Failed", "AsDrawn",       "Page"};

static_assert(StateNames.size() == std::size_t(State::Page) + 1);

}  // namespace

bool TextureStore::CanMove(State from, State to) {
    switch (to) {
        case State::Decoding: return from == State::Queued;
        case State::Arriving: return from == State::Decoding;
        case State::Loaded:
            return from == State::Decoding || from == State::Arriving || from == State::MakingSmaller ||
                   from == State::ComingBack;
        case State::MakingSmaller:
        case State::LetGo: return from == State::Loaded;
        case State::ComingBack: return from == State::LetGo;
        case State::Failed:
            return from == State::Decoding || from == State::Arriving || from == State::ComingBack ||
                   from == State::AsDrawn;
        case State::Free: return from != State::Free;
        case State::Queued:
        case State::AsDrawn:
        case State::Page: break;  // where pictures begin
    }
    return false;
}

namespace {

/// Whether a decoded picture of it is on its way or in hand: it counts against what may be decoded ahead.
bool HasPicture(State state) {
    return state == State::Decoding || state == State::Arriving || state == State::MakingSmaller ||
           state == State::ComingBack;
}

static_assert(sizeof(Rgba) == sizeof(SDL_Color));

}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer, Loading loading) : m_renderer(renderer) {
    if (loading == Loading::Ahead) {
        m_decoder.emplace();
        Warm();
    }
    TellAllocator(PictureWork::Resting);  // a store that came before may have left it decoding
}

void TextureStore::Warm() const {
    // Software OpenGL compiles its code for each kind of triangle the first time that it meets one: some tens of
    // milliseconds, which would otherwise fall on the first frame. The frame clears what these leave.
    const std::array<Vertex, 3> triangle{{{0, 0, {}, 0, 0}, {2, 0, {}, 1, 0}, {0, 2, {}, 0, 1}}};
    // A side that is a power of two, and one that is not, each take code of their own: without these, the first
    // frame with a backdrop took some milliseconds more.
    std::vector<Sdl::Texture> textures;
    for (const auto& [width, height] : {std::pair{2, 2}, {3, 2}, {2, 3}, {3, 3}}) {
        textures.push_back(Upload(Bitmap(width, height)));
    }
    textures.emplace_back();  // plain colour
    for (const Sdl::Texture& with : textures) {
        for (const bool opaque : {true, false}) Submit(with.get(), opaque, triangle);
    }
    // Its first clear of the whole screen takes it some milliseconds more.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderFlush(m_renderer);
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(m_renderer, &corner, Sdl::PixelFormat, &pixel, sizeof pixel);
}

std::optional<TextureId> TextureStore::Add(std::string_view png) {
    // From the header, before a pixel is decoded: a picture far too large would take gigabytes on its way to failing.
    const PngHeader header = PngHeader::Read(png.substr(0, PngHeader::Bytes));
    if (!header.Fault.empty()) return std::nullopt;

    Entry entry{.Is = m_decoder ? State::Queued : State::AsDrawn, .Width = header.Width, .Height = header.Height};
    entry.Levels.resize(DecodedPicture::LevelCount(entry.Width, entry.Height));
    entry.Png = png;
    const TextureId texture = Store(std::move(entry));
    if (m_decoder) {
        m_queue.push_back(texture);
        DecodeAhead();
    }
    return texture;
}

void TextureStore::Remove(TextureId texture) {
    Entry* entry = Find(texture);
    if (!entry) return;
    Enter(*entry, State::Free);
    m_free.push_back(texture);
}

Glyph TextureStore::Pack(const Bitmap& picture) {
    const int width = picture.Width + PageGap, height = picture.Height + PageGap;
    if (picture.Pixels.empty() || std::max(width, height) + PageGap > PageSize) return {};

    if (m_shelf.X + width > PageSize) m_shelf = {m_shelf.Page, PageGap, m_shelf.Y + m_shelf.Height};
    if (m_shelf.Page == 0 || m_shelf.Y + height > PageSize) {
        Entry page{.Is = State::Page, .Width = PageSize, .Height = PageSize, .Opaque = false};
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

bool TextureStore::IsOpaque(TextureId texture) {
    Entry* entry = Find(texture);
    // Ahead, asking must not wait for the decoder: what it hides is drawn once more until the answer is known.
    if (entry && !entry->Opaque.has_value() && !m_decoder) Loaded(*entry, 0);
    return entry && entry->Opaque == true;
}

bool TextureStore::IsLoaded(TextureId texture) {
    const Entry* entry = Find(texture);
    if (!m_decoder || !entry) return true;
    switch (entry->Is) {
        case State::Queued:
        case State::Decoding:
        case State::Arriving: return false;
        // One that has just been handed over counts from the next frame, so that the first frame that shows it whole is
        // not also the one that hands over its last rows. One that has smaller levels has been loaded before, and can
        // stand in with those.
        case State::Loaded:
        case State::MakingSmaller: return entry->ArrivedIn < m_frame || HasSmaller(*entry);
        // Its smaller levels stand in while its largest comes back. One that could not be loaded is not waited for.
        default: return true;
    }
}

void TextureStore::Want(TextureId texture) {
    Entry* entry = Find(texture);
    if (!m_decoder || !entry) return;
    if (entry->Is == State::Queued) {
        m_queue.push_front(texture);
        DecodeAhead();
    } else if (entry->Is == State::LetGo) {
        Enter(*entry, State::ComingBack);
    }
    const bool firstLevelComing =
        entry->Is == State::Decoding || entry->Is == State::Arriving || entry->Is == State::ComingBack;
    if (firstLevelComing && Decoded(*entry)) LoadSome(*entry, std::numeric_limits<long>::max());
}

TextureStore::State TextureStore::StateOf(TextureId texture) {
    const Entry* entry = Find(texture);
    return entry ? entry->Is : State::Free;
}

void TextureStore::Enter(Entry& entry, State next) {
    if (!CanMove(entry.Is, next)) {
        Log::Fatal(fmt::format("A picture cannot go from {} to {}.", StateNames[std::size_t(entry.Is)],
                               StateNames[std::size_t(next)]));
    }
    switch (next) {
        case State::Decoding:
        case State::ComingBack: entry.Picture = m_decoder->Decode(entry.Png, DecodedPicture::Making::FirstLevel); break;
        case State::MakingSmaller:
            entry.Picture = m_decoder->Decode(entry.Png, DecodedPicture::Making::SmallerLevels);
            break;
        case State::LetGo: entry.Levels[0].reset(); break;
        case State::Loaded:
        case State::Failed:
            entry.Picture = {};
            entry.Partial.reset();
            entry.RowsIn = 0;
            if (next == State::Failed) entry.Png.clear();
            break;
        case State::Free: entry = {}; break;
        default: break;
    }
    entry.Is = next;
}

void TextureStore::BeginFrame() {
    ++m_frame;
    if (!m_decoder) UnloadUndrawn();
    long budget = UploadPixelsPerFrame;
    for (Entry& entry : m_entries) {
        // What only small copies of a picture have shown for a while does without its largest, until drawn large.
        if (entry.Is == State::Loaded && entry.Drawn && m_frame - entry.LargeIn > SmallFrames && HasSmaller(entry)) {
            Enter(entry, State::LetGo);
        }
        entry.Drawn = false;
        if (budget > 0 && Decoded(entry)) budget -= LoadSome(entry, budget);
    }
    if (m_decoder) DecodeAhead();
}

void TextureStore::DecodeAhead() {
    // A scene asks for all its pictures at once, and uploads keep to a budget: decoding all of them at once would
    // keep most of them twice for a while.
    long ahead = 0;
    for (const Entry& entry : m_entries) {
        if (HasPicture(entry.Is)) ahead += long(entry.Width) * entry.Height;
    }
    if (ahead > 0 || !m_queue.empty()) {
        TellAllocator(PictureWork::Decoding);
    } else {
        TellAllocator(std::exchange(m_uploadedSinceSettled, false) ? PictureWork::Settled : PictureWork::Resting);
    }
    while (!m_queue.empty() && (ahead == 0 || ahead < DecodedAheadPixels)) {
        Entry* entry = Find(m_queue.front());
        m_queue.pop_front();
        if (!entry || entry->Is != State::Queued) continue;
        Enter(*entry, State::Decoding);
        ahead += long(entry->Width) * entry->Height;
    }
}

void TextureStore::Draw(TextureId texture, std::span<const Vertex> vertices) {
    vertices = vertices.first(vertices.size() / 3 * 3);
    Entry* entry = Find(texture);
    if (!entry) return Submit(nullptr, true, vertices);

    while (!vertices.empty()) {
        const std::size_t level = LevelFor(*entry, &vertices[0]);
        if (level == 0) entry->LargeIn = m_frame;
        std::size_t count = 3;
        while (count < vertices.size() && LevelFor(*entry, &vertices[count]) == level) count += 3;
        if (SDL_Texture* loaded = Loaded(*entry, level)) Submit(loaded, entry->Opaque == true, vertices.first(count));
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

TextureStore::Entry* TextureStore::Find(TextureId texture) {
    const bool known = texture > 0 && texture <= int(m_entries.size()) && m_entries[texture - 1].Is != State::Free;
    return known ? &m_entries[texture - 1] : nullptr;
}

SDL_Texture* TextureStore::Loaded(Entry& entry, std::size_t level) {
    entry.Drawn = true;
    if (m_decoder) return LoadedAhead(entry, level);
    if (!entry.Levels[level] && entry.Is == State::AsDrawn) {
        // A new backdrop means a new screen, so the old one's pictures go first.
        if (long(entry.Width) * entry.Height > LargePixels) UnloadUndrawn();
        if (!Load(entry, DecodedPicture::From(entry.Png), level)) Enter(entry, State::Failed);
    }
    return entry.Levels[level].get();
}

bool TextureStore::HasSmaller(const Entry& entry) {
    return entry.Levels.size() > 1 && std::any_of(entry.Levels.begin() + 1, entry.Levels.end(),
                                                  [](const Sdl::Texture& level) { return bool(level); });
}

bool TextureStore::Decoded(const Entry& entry) {
    return HasPicture(entry.Is) && entry.Picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

SDL_Texture* TextureStore::LoadedAhead(Entry& entry, std::size_t level) {
    if (entry.Is == State::Queued) Enter(entry, State::Decoding);
    // Drawn large again: its smaller levels stand in while the largest is decoded and handed over again.
    if (entry.Is == State::LetGo && level == 0) Enter(entry, State::ComingBack);
    // With nothing to stand in for it, it is waited for.
    if (entry.Is == State::Decoding || entry.Is == State::Arriving) LoadSome(entry, std::numeric_limits<long>::max());
    // Most pictures are never drawn small: their smaller levels wait until one is. The largest level stands in for the
    // few frames that making them takes.
    if (entry.Is == State::Loaded && !entry.Levels[level]) Enter(entry, State::MakingSmaller);
    for (std::size_t larger = level + 1; larger-- > 0;) {
        if (entry.Levels[larger]) return entry.Levels[larger].get();
    }
    for (std::size_t smaller = level + 1; smaller < entry.Levels.size(); ++smaller) {
        if (entry.Levels[smaller]) return entry.Levels[smaller].get();
    }
    return nullptr;
}

bool TextureStore::Load(Entry& entry, const DecodedPicture& picture, std::optional<std::size_t> only) const {
    for (std::size_t level = 0; level < std::min(picture.Levels.size(), entry.Levels.size()); ++level) {
        if ((!only || level == only) && !entry.Levels[level]) entry.Levels[level] = Upload(picture.Levels[level]);
    }
    const bool loaded = entry.Levels[only.value_or(0)] != nullptr;
    entry.Opaque = loaded && picture.Opaque;
    if (!loaded) Log::Error("Cannot load a picture of {}x{} pixels.", entry.Width, entry.Height);
    return loaded;
}

long TextureStore::LoadSome(Entry& entry, long pixels) {
    const DecodedPicture& picture = entry.Picture.get();
    long handed = 0;
    if (!entry.Levels[0] && !picture.Levels.empty()) {
        const Bitmap& first = picture.Levels[0];
        if (!entry.Partial) entry.Partial = MakeTexture(first.Width, first.Height);
        const int rows = int(std::clamp<long>(pixels / std::max(first.Width, 1), 1, first.Height - entry.RowsIn));
        if (entry.Partial && Fill(entry.Partial.get(), first, entry.RowsIn, rows)) {
            entry.RowsIn += rows;
            handed = long(rows) * first.Width;
            if (entry.RowsIn < first.Height) {
                if (entry.Is == State::Decoding) Enter(entry, State::Arriving);
                return handed;
            }
            entry.Levels[0] = std::move(entry.Partial);
            entry.ArrivedIn = m_frame;
        }
    }
    // The smaller levels go a whole one at a time. Making a texture costs the driver more than a small one's pixels.
    for (std::size_t level = 1; level < std::min(picture.Levels.size(), entry.Levels.size()); ++level) {
        if (entry.Levels[level]) continue;
        if (handed >= pixels) return handed;
        const Bitmap& smaller = picture.Levels[level];
        entry.Levels[level] = Upload(smaller);
        handed += std::max(long(smaller.Width) * smaller.Height, LeastTexturePixels);
    }
    Enter(entry, Load(entry, picture) ? State::Loaded : State::Failed);
    m_uploadedSinceSettled = true;
    return handed;
}

void TextureStore::UnloadUndrawn() {
    for (Entry& entry : m_entries) {
        if (entry.Drawn || entry.Is != State::AsDrawn) continue;
        for (Sdl::Texture& level : entry.Levels) level.reset();
    }
}

Sdl::Texture TextureStore::Upload(const Bitmap& picture) const {
    Sdl::Texture texture = MakeTexture(picture.Width, picture.Height);
    if (texture && !Fill(texture.get(), picture, 0, picture.Height)) return {};
    return texture;
}

Sdl::Texture TextureStore::MakeTexture(int width, int height) const {
    // Making or filling a texture switches OpenGL's texturing off, unknown to SDL 2.26, and without shaders all that
    // follows would be white. After an empty, untextured triangle, SDL takes it to be off anyway.
    Submit(nullptr, true, std::array<Vertex, 3>{});
    SDL_RenderFlush(m_renderer);
    return Sdl::Texture(SDL_CreateTexture(m_renderer, Sdl::PixelFormat, SDL_TEXTUREACCESS_STATIC, width, height));
}

bool TextureStore::Fill(SDL_Texture* texture, const Bitmap& picture, int firstRow, int rows) const {
    Submit(nullptr, true, std::array<Vertex, 3>{});
    SDL_RenderFlush(m_renderer);
    const SDL_Rect area{0, firstRow, picture.Width, rows};
    return SDL_UpdateTexture(texture, &area, &picture.Pixels[std::size_t(firstRow) * picture.Width], picture.Pitch()) ==
           0;
}

TextureId TextureStore::Store(Entry entry) {
    if (m_free.empty()) {
        m_entries.push_back(std::move(entry));
        return TextureId(m_entries.size());
    }
    const TextureId texture = m_free.back();
    m_free.pop_back();
    m_entries[texture - 1] = std::move(entry);
    return texture;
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
