#include "engine/Render/Painter.h"

namespace Engine {
namespace {

constexpr float LeastAlpha = 0.5f / 255;
/// Of the screen's area: a smaller cover hides too little to pay for the looking.
constexpr float LeastCover = 0.01f;
/// Pieces that one picture may be cut into; beyond that it is drawn whole.
constexpr std::size_t MostCuts = 16;
/// Batches that a piece may be drawn before, to join an earlier one of its texture.
constexpr std::size_t MostPassed = 48;
constexpr std::size_t None = std::size_t(-1);

std::uint8_t ToByte(float channel) {
    return channel > 0 ? std::uint8_t(std::lrint(std::min(channel, 1.f) * 255)) : 0;
}

Rect Around(std::span<const Vec2> points) {
    Rect box{points[0], points[0]};
    for (const Vec2 point : points) box = Union(box, {point, point});
    return box;
}

float Area(Rect rect) {
    return rect.Size().x * rect.Size().y;
}

/// Whether they share pixels: rectangles that only touch do not, as a pixel centre on the edge between two triangles
/// belongs to one of them.
bool Meet(Rect a, Rect b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

bool Inside(Rect rect, Rect outer) {
    return outer.Min.x <= rect.Min.x && outer.Min.y <= rect.Min.y && rect.Max.x <= outer.Max.x &&
           rect.Max.y <= outer.Max.y;
}

/// Adds to `out` what is left of `rect` outside `hole`, in at most four rectangles; false when they do not meet.
bool Subtract(Rect rect, Rect hole, std::vector<Rect>& out) {
    const Rect common = Overlap(rect, hole);
    if (IsEmpty(common)) {
        out.push_back(rect);
        return false;
    }
    if (rect.Min.y < common.Min.y) out.push_back({rect.Min, {rect.Max.x, common.Min.y}});
    if (common.Max.y < rect.Max.y) out.push_back({{rect.Min.x, common.Max.y}, rect.Max});
    if (rect.Min.x < common.Min.x) out.push_back({{rect.Min.x, common.Min.y}, {common.Min.x, common.Max.y}});
    if (common.Max.x < rect.Max.x) out.push_back({{common.Max.x, common.Min.y}, {rect.Max.x, common.Max.y}});
    return true;
}

bool SamePlace(const Platform::Vertex& a, const Platform::Vertex& b) {
    return a.X == b.X && a.Y == b.Y;
}

bool SameColor(Platform::Rgba a, Platform::Rgba b) {
    return a.R == b.R && a.G == b.G && a.B == b.B && a.A == b.A;
}

/// Whether six vertices are the triangles a b c and a c d of a rectangle with upright sides, whose tint runs from
/// a b to c d.
bool IsUpright(std::span<const Platform::Vertex> v) {
    return v.size() == 6 && SamePlace(v[0], v[3]) && SamePlace(v[2], v[4]) && v[0].Y == v[1].Y && v[1].X == v[2].X &&
           v[2].Y == v[5].Y && v[5].X == v[0].X && v[0].X != v[1].X && v[0].Y != v[5].Y &&
           SameColor(v[0].Color, v[1].Color) && SameColor(v[2].Color, v[5].Color);
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
    return std::uint8_t(std::lrint(Clamp01(Lerp(float(from), float(to), t) / 255) * 255));
}

}  // namespace

Platform::Rgba ToRgba(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Painter::Painter(Platform::Display& display) : m_display(display) {
    const Platform::PixelRect bounds = display.Bounds();
    m_screen = {float(bounds.Width), float(bounds.Height)};
}

void Painter::Quad(Platform::TextureId texture, const Pose& pose, Rect rect, Color tint, Rect uv) {
    ShadedQuad(texture, pose, {rect, uv}, tint, tint);
}

void Painter::ShadedQuad(Platform::TextureId texture, const Pose& pose, const Patch& patch, Color bottom, Color top) {
    if (IsEmpty(patch.Area) || std::max(bottom.a, top.a) * Opacity < LeastAlpha) return;
    const std::array<Vec2, 4> corners = Corners(pose, patch.Area);
    if (!Shows(Around(corners))) return;
    HideBeneath(texture, pose, patch.Area, std::min(bottom.a, top.a));

    const Rect& uv = patch.UV;
    const Platform::Vertex a = ToVertex(corners[0], bottom, uv.Min),
                           b = ToVertex(corners[1], bottom, {uv.Max.x, uv.Min.y}),
                           c = ToVertex(corners[2], top, uv.Max), d = ToVertex(corners[3], top, {uv.Min.x, uv.Max.y});
    Collect(texture, std::array{a, b, c, a, c, d}, Around(corners));
}

void Painter::Triangles(Platform::TextureId texture, const Pose& pose, std::span<const MeshVertex> vertices) {
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        std::array<Vec2, 3> corners;
        std::array<Platform::Vertex, 3> triangle;
        float alpha = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            corners[i] = View.ToWorld(pose.ToWorld(vertices[i].Position));
            triangle[i] = ToVertex(corners[i], vertices[i].Tint, vertices[i].UV);
            alpha = std::max(alpha, vertices[i].Tint.a);
        }
        const Rect box = Around(corners);
        if (alpha * Opacity >= LeastAlpha && Shows(box)) Collect(texture, triangle, box);
    }
}

void Painter::Tiles(Platform::TextureId texture, const Pose& pose, Rect rect, Vec2 tileSize, Color tint) {
    if (!Shows(pose, rect)) return;
    HideBeneath(texture, pose, rect, tint.a);
    ForEachTile(rect, tileSize, [&](const Patch& tile) { ShadedQuad(texture, pose, tile, tint, tint); });
}

Rect Painter::OnScreen(const Pose& pose, Rect rect) const {
    return Around(Corners(pose, rect));
}

bool Painter::Shows(const Pose& pose, Rect rect) const {
    return Shows(OnScreen(pose, rect));
}

bool Painter::ShowsAnything() const {
    return Shows({{}, m_screen});
}

void Painter::HideBeneath(Platform::TextureId texture, const Pose& pose, Rect rect, float alpha) {
    if (texture == Sprite::NoTexture || alpha * Opacity < 1 || pose.Right().y != 0 || View.Right().y != 0) return;

    Rect box = Overlap(OnScreen(pose, rect), {{}, m_screen});
    // What the display's clip lets through, in whole pixels.
    if (m_clip) box = Overlap(box, ToScreen(ToPixels(*m_clip)));
    if (IsEmpty(box) || Area(box) < LeastCover * m_screen.x * m_screen.y) return;
    if (texture != 0 && !m_display.IsOpaque(texture)) return;

    constexpr float Slack = 0.25f;  // pixels: an edge this near still covers the centres of the outermost ones
    if (box.Min.x <= Slack && box.Min.y <= Slack && box.Max.x >= m_screen.x - Slack &&
        box.Max.y >= m_screen.y - Slack) {
        // What it hides in whole, such as a scene being built beneath the loading overlay, should be ready once it
        // shows.
        for (const Platform::TextureId texture : m_missing) m_display.Want(texture);
        m_collected.clear();
        m_covers.clear();
        m_collectedVertices.clear();
        return;
    }
    m_covers.push_back({box, m_collected.size()});
}

void Painter::SetClip(std::optional<Rect> clip) {
    m_clip = clip;
}

void Painter::Flush() {
    DropOrCutHidden();
    std::optional<Rect> clip;
    std::vector<Platform::Vertex> batched;
    for (const Batch& batch : m_batches) {
        if (batch.Clip != clip) {
            clip = batch.Clip;
            m_display.SetClip(clip ? std::optional(ToPixels(*clip)) : std::nullopt);
        }
        batched.clear();
        for (std::size_t i = batch.First; i != None; i = m_drawn[i].Next) {
            const DrawnPiece& piece = m_drawn[i];
            batched.insert(batched.end(), m_drawnVertices.begin() + long(piece.First),
                           m_drawnVertices.begin() + long(piece.First + piece.Count));
        }
        m_display.DrawTriangles(batch.Texture, batched);
    }
    if (clip) m_display.SetClip(std::nullopt);
    Drop();
}

void Painter::Drop() {
    m_collected.clear();
    m_covers.clear();
    m_collectedVertices.clear();
    m_batches.clear();
    m_drawnVertices.clear();
    m_drawn.clear();
}

void Painter::DropOrCutHidden() {
    // The largest first, as they hide the most and leave the fewest cuts for the others.
    std::ranges::sort(m_covers, std::greater{}, [](const Cover& cover) { return Area(cover.Box); });
    std::vector<Rect> left, next;
    for (std::size_t i = 0; i < m_collected.size(); ++i) {
        const CollectedPiece& piece = m_collected[i];
        left.assign(1, piece.Box);
        bool cut = false;
        for (const Cover& cover : m_covers) {
            if (left.empty()) break;
            if (cover.Before <= i) continue;
            if (!piece.Upright) {
                if (Inside(piece.Box, cover.Box)) left.clear();
                continue;
            }
            next.clear();
            bool met = false;
            for (const Rect& part : left) met |= Subtract(part, cover.Box, next);
            if (!met || next.size() > MostCuts) continue;
            cut = true;
            left.swap(next);
        }
        if (left.empty()) continue;
        if (!cut) {
            AddToBatch(piece.Texture, piece.Clip, std::span(m_collectedVertices).subspan(piece.First, piece.Count),
                       piece.Box);
        } else {
            for (const Rect& part : left) AddCutToBatch(piece, part);
        }
    }
}

void Painter::AddCutToBatch(const CollectedPiece& piece, Rect box) {
    const Platform::Vertex &a = m_collectedVertices[piece.First], &b = m_collectedVertices[piece.First + 1],
                           &d = m_collectedVertices[piece.First + 5];
    // Across the rectangle from a to b, and up it from a to d, in pixels from the top left.
    const auto at = [&](float x, float up) {
        const float y = m_screen.y - up, s = (x - a.X) / (b.X - a.X), t = (y - a.Y) / (d.Y - a.Y);
        const Platform::Rgba color{Mix(a.Color.R, d.Color.R, t), Mix(a.Color.G, d.Color.G, t),
                                   Mix(a.Color.B, d.Color.B, t), Mix(a.Color.A, d.Color.A, t)};
        return Platform::Vertex{x, y, color, a.U + s * (b.U - a.U) + t * (d.U - a.U),
                                a.V + s * (b.V - a.V) + t * (d.V - a.V)};
    };
    const Platform::Vertex p = at(box.Min.x, box.Min.y), q = at(box.Max.x, box.Min.y), r = at(box.Max.x, box.Max.y),
                           w = at(box.Min.x, box.Max.y);
    AddToBatch(piece.Texture, piece.Clip, std::array{p, q, r, p, r, w}, box);
}

std::array<Vec2, 4> Painter::Corners(const Pose& pose, Rect rect) const {
    std::array<Vec2, 4> corners{rect.Min, {rect.Max.x, rect.Min.y}, rect.Max, {rect.Min.x, rect.Max.y}};
    for (Vec2& corner : corners) corner = View.ToWorld(pose.ToWorld(corner));
    return corners;
}

bool Painter::Shows(Rect box) const {
    const Rect shown = Overlap(box, {{}, m_screen});
    return Opacity >= LeastAlpha && !IsEmpty(m_clip ? Overlap(shown, *m_clip) : shown);
}

Platform::Vertex Painter::ToVertex(Vec2 screen, Color tint, Vec2 uv) const {
    const Color shade{Brightness, Brightness, Brightness, Opacity};
    return {screen.x, m_screen.y - screen.y, ToRgba(tint * shade), Clamp01(uv.x), Clamp01(1 - uv.y)};
}

Rect Painter::ToScreen(Platform::PixelRect pixels) const {
    const float top = m_screen.y - float(pixels.Y);
    return {{float(pixels.X), top - float(pixels.Height)}, {float(pixels.X + pixels.Width), top}};
}

Platform::PixelRect Painter::ToPixels(Rect box) const {
    box = Overlap(box, {{}, m_screen});
    const int left = RoundToInt(box.Min.x), top = RoundToInt(m_screen.y - box.Max.y);
    return {left, top, RoundToInt(box.Max.x) - left, RoundToInt(m_screen.y - box.Min.y) - top};
}

void Painter::Collect(Platform::TextureId texture, std::span<const Platform::Vertex> vertices, Rect box) {
    if (texture == Sprite::NoTexture) return;
    if (texture != m_lastAsked) {
        m_lastAsked = texture;
        if (!m_display.IsLoaded(texture)) m_missing.push_back(texture);
    }
    box = Overlap(box, m_clip ? ToScreen(ToPixels(*m_clip)) : Rect{{}, m_screen});
    m_collected.push_back({texture, m_clip, box, m_collectedVertices.size(), vertices.size(), IsUpright(vertices)});
    m_collectedVertices.insert(m_collectedVertices.end(), vertices.begin(), vertices.end());
}

void Painter::AddToBatch(Platform::TextureId texture, const std::optional<Rect>& clip,
                         std::span<const Platform::Vertex> vertices, Rect box) {
    const std::size_t piece = m_drawn.size();
    m_drawn.push_back({m_drawnVertices.size(), vertices.size(), box, None});
    m_drawnVertices.insert(m_drawnVertices.end(), vertices.begin(), vertices.end());

    // A change of texture costs a software renderer some 35 µs, as much as a twentieth of the screen's pixels, so a
    // piece joins the last batch of its texture, unless that would draw it before something that it overlaps.
    std::size_t joined = None;
    for (std::size_t passed = 0, b = m_batches.size(); b-- > 0 && passed < MostPassed; ++passed) {
        const Batch& batch = m_batches[b];
        if (batch.Texture == texture && batch.Clip == clip) {
            joined = b;
            break;
        }
        if (Overlaps(batch, box)) break;
    }
    if (joined == None) {
        joined = m_batches.size();
        m_batches.push_back({texture, clip, box, piece, piece});
    } else {
        Batch& batch = m_batches[joined];
        batch.Box = Union(batch.Box, box);
        m_drawn[batch.Last].Next = piece;
        batch.Last = piece;
    }
}

bool Painter::Overlaps(const Batch& batch, Rect box) const {
    if (!Meet(batch.Box, box)) return false;
    for (std::size_t i = batch.First; i != None; i = m_drawn[i].Next) {
        if (Meet(m_drawn[i].Box, box)) return true;
    }
    return false;
}

}  // namespace Engine
