/*
 * Turns the game's frames into SDL calls through a driver, which joins a window with its textures
 * and is made by Started on first need. Letters are rasterised by the typeface, packed among the
 * textures and cached by character, size and outline. A frame runs from BeginFrame through SetClip
 * and DrawTriangles to EndFrame, which shows it in a window or finishes it in memory for
 * Screenshot.
 */
#include "platform/Desktop/SdlDisplay.h"

#include "platform/Desktop/FolderContent.h"
#include "platform/Desktop/SdlWindow.h"
#include "platform/Desktop/TextureStore.h"
#include "platform/Desktop/Typeface.h"

#include <algorithm>

namespace Platform {
namespace {

// The character takes the upper 32 bits, the size the next 16 and the outline the last 16: "A" at
// size 24 with outline 2 is 0x0000004100180002. Size and outline must fit 16 bits, or different
// glyphs would share a key.
std::uint64_t GlyphKey(char32_t character, int size, int outline) {
    return std::uint64_t(character) << 32 | std::uint64_t(std::uint16_t(size)) << 16 | std::uint16_t(outline);
}

/// An outlined letter takes a tenth of a millisecond or more at the larger sizes, and a title that appears has several.
int SpareThreads() {
    // Eight hardware threads give 3, two give 1. Where the count is unknown it is 0, and the clamp
    // turns -1 into no spare threads.
    return std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 3);
}

}  // namespace

struct SdlDisplay::Driver {
    // The window must stay first: the textures are built with its renderer, and as the later
    // member they are destroyed before it.
    SdlWindow Window;
    TextureStore Textures;

    Driver(PixelRect size, SdlDisplay::Target target)
        : Window(size.Width, size.Height, target == Target::Window),
          Textures(Window.Renderer(),
                   target == Target::Memory ? TextureStore::Loading::AsDrawn : TextureStore::Loading::Ahead) {}

    std::optional<Bitmap> Read(int width, int height) const {
        const SDL_Rect area{0, 0, width, height};
        Bitmap frame(width, height);
        if (SDL_RenderReadPixels(Window.Renderer(), &area, Sdl::PixelFormat, frame.Pixels.data(), frame.Pitch()) != 0) {
            return std::nullopt;
        }
        for (Bitmap::Pixel& pixel : frame.Pixels) pixel.A = 255;
        return frame;
    }
};

SdlDisplay::SdlDisplay(const Content& content, Target target, int width, int height)
    : m_target(target),
      m_bounds{0, 0, width, height},
      m_glyphMakers(SpareThreads()),
      m_typeface(
          std::make_unique<Typeface>(content.Read(FolderContent::FontPath).value_or(""), m_glyphMakers.Threads())) {
    // Where frames are timed as a window shows them, the driver starts before them too.
    if (target != Target::Memory) Started();
}

SdlDisplay::~SdlDisplay() = default;

std::optional<Bitmap> SdlDisplay::Screenshot() {
    // Only EndFrame in memory sets m_hasFrame, so a window has no screenshot, and the driver
    // exists whenever the flag is set.
    return m_hasFrame ? m_driver->Read(m_bounds.Width, m_bounds.Height) : std::nullopt;
}

std::optional<TextureId> SdlDisplay::CreateTexture(std::string_view png) {
    return Started().Textures.Add(png);
}

void SdlDisplay::DestroyTexture(TextureId texture) {
    if (m_driver) m_driver->Textures.Remove(texture);
}

bool SdlDisplay::IsOpaque(TextureId texture) const {
    return m_driver && m_driver->Textures.IsOpaque(texture);
}

bool SdlDisplay::IsLoaded(TextureId texture) const {
    // Without a driver no texture has been made, so there is nothing to wait for.
    return !m_driver || m_driver->Textures.IsLoaded(texture);
}

void SdlDisplay::Want(TextureId texture) {
    if (m_driver) m_driver->Textures.Want(texture);
}

FontMetrics SdlDisplay::Font() const {
    return m_typeface->Metrics();
}

float SdlDisplay::Advance(char32_t character) {
    return m_typeface->Advance(character);
}

const Glyph& SdlDisplay::GetGlyph(char32_t character, int size, int outline) {
    const auto made = m_glyphs.find(GlyphKey(character, size, outline));
    // The reference stays valid as more glyphs are added, since an unordered_map does not move its
    // elements when it grows.
    if (made != m_glyphs.end()) return made->second;
    const Typeface::Shape shape = m_typeface->Rasterise(character, size, outline);
    return Keep(character, size, outline, shape.Picture, shape.Left, shape.Top);
}

void SdlDisplay::MakeGlyphs(std::u32string_view characters, int size, int outline) {
    std::vector<char32_t> missing;
    for (const char32_t character : characters) {
        // Skips letters made before and repeats within the text: "hello" leaves h, e, l and o.
        if (m_glyphs.contains(GlyphKey(character, size, outline)) || std::ranges::count(missing, character)) continue;
        missing.push_back(character);
    }
    // The plain letter comes with the outline, for the fill that is drawn over it.
    std::vector<Typeface::Shape> plain(missing.size()), outlined(missing.size());
    // Each job writes only to its own index of vectors that already have their full size, so the
    // threads need no lock. The glyph map and the textures are left to the loop below, on the
    // calling thread.
    m_glyphMakers.Run(missing.size(), [&](std::size_t i, int thread) {
        const Typeface::Shape shape = m_typeface->Drawn(missing[i], size, std::size_t(thread));
        outlined[i] = Typeface::Outlined(shape, outline);
        if (outline > 0) plain[i] = Typeface::Outlined(shape, 0);
    });
    for (std::size_t i = 0; i < missing.size(); ++i) {
        const Typeface::Shape& shape = outlined[i];
        Keep(missing[i], size, outline, shape.Picture, shape.Left, shape.Top);
        // The fill may exist from an earlier call, and keeping it again would pack a second
        // picture. With no outline, the glyph kept above is the fill itself.
        if (outline > 0 && !m_glyphs.contains(GlyphKey(missing[i], size, 0))) {
            Keep(missing[i], size, 0, plain[i].Picture, plain[i].Left, plain[i].Top);
        }
    }
}

const Glyph& SdlDisplay::Keep(char32_t character, int size, int outline, const Bitmap& picture, int left, int top) {
    Glyph& glyph = m_glyphs[GlyphKey(character, size, outline)];
    glyph = Started().Textures.Pack(picture);
    // Set after the assignment above, which overwrites the whole glyph.
    glyph.Left = float(left);
    glyph.Top = float(top);
    return glyph;
}

void SdlDisplay::BeginFrame(Rgba background) {
    Started().Textures.BeginFrame();
    // A limit left over from the last frame would otherwise cut this one as well.
    SetClip(std::nullopt);
    SDL_Renderer* renderer = Started().Window.Renderer();
    SDL_SetRenderDrawColor(renderer, background.R, background.G, background.B, 255);
    SDL_RenderClear(renderer);
}

void SdlDisplay::SetClip(std::optional<PixelRect> clip) {
    // To SDL, an empty rectangle may mean no limit at all.
    m_allClipped = clip && (clip->Width <= 0 || clip->Height <= 0);
    const SDL_Rect area = clip ? SDL_Rect{clip->X, clip->Y, clip->Width, clip->Height} : SDL_Rect{};
    // For an empty clip, such as 0 by 40, SDL's limit is lifted, and DrawTriangles drops
    // everything until the next SetClip.
    SDL_RenderSetClipRect(Started().Window.Renderer(), clip && !m_allClipped ? &area : nullptr);
}

void SdlDisplay::DrawTriangles(TextureId texture, std::span<const Vertex> vertices) {
    if (!m_allClipped) Started().Textures.Draw(texture, vertices);
}

void SdlDisplay::EndFrame() {
    if (m_target == Target::Window) return Started().Window.Present();
    // Reading a pixel back makes the driver finish the frame.
    m_hasFrame = Started().Read(1, 1).has_value();
}

SdlDisplay::Driver& SdlDisplay::Started() {
    // If the driver can't be made, the exception leaves m_driver empty, and the next call tries
    // again.
    if (!m_driver) m_driver = std::make_unique<Driver>(m_bounds, m_target);
    return *m_driver;
}

}  // namespace Platform
