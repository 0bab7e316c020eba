#include "engine/Render/Painter.h"

namespace Engine {
namespace {

constexpr float LeastAlpha = 0.5f / 255;

std::uint8_t ToByte(float channel) {
    return channel > 0 ? std::uint8_t(std::lrint(std::min(channel, 1.f) * 255)) : 0;
}

Rect Around(std::span<const Vec2> points) {
    Rect box{points[0], points[0]};
    for (const Vec2 point : points) box = Union(box, {point, point});
    return box;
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
    Append(texture, std::array{a, b, c, a, c, d});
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
        if (alpha * Opacity >= LeastAlpha && Shows(Around(corners))) Append(texture, triangle);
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
    if (m_clip || alpha * Opacity < 1) return;
    if (pose.Right().y != 0 || View.Right().y != 0) return;

    constexpr float Slack = 0.25f;  // pixels: an edge this near still covers the centres of the outermost ones
    const Rect box = OnScreen(pose, rect);
    if (box.Min.x > Slack || box.Min.y > Slack || box.Max.x < m_screen.x - Slack || box.Max.y < m_screen.y - Slack) {
        return;
    }
    if (texture != 0 && !m_display.IsOpaque(texture)) return;
    m_batches.clear();
    m_vertices.clear();
}

void Painter::SetClip(std::optional<Rect> clip) {
    m_clip = clip;
}

void Painter::Flush() {
    std::optional<Rect> clip;
    std::span<const Platform::Vertex> rest = m_vertices;
    for (const Batch& batch : m_batches) {
        if (batch.Clip != clip) {
            clip = batch.Clip;
            m_display.SetClip(clip ? std::optional(ToPixels(*clip)) : std::nullopt);
        }
        m_display.DrawTriangles(batch.Texture, rest.first(batch.Count));
        rest = rest.subspan(batch.Count);
    }
    if (clip) m_display.SetClip(std::nullopt);
    m_batches.clear();
    m_vertices.clear();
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

Platform::PixelRect Painter::ToPixels(Rect box) const {
    box = Overlap(box, {{}, m_screen});
    const int left = RoundToInt(box.Min.x), top = RoundToInt(m_screen.y - box.Max.y);
    return {left, top, RoundToInt(box.Max.x) - left, RoundToInt(m_screen.y - box.Min.y) - top};
}

void Painter::Append(Platform::TextureId texture, std::span<const Platform::Vertex> vertices) {
    const Batch* last = m_batches.empty() ? nullptr : &m_batches.back();
    if (!last || last->Texture != texture || last->Clip != m_clip) {
        m_batches.push_back({texture, m_clip});
    }
    m_batches.back().Count += vertices.size();
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
}

}  // namespace Engine
