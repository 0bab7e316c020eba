/*
 * Gathers the active drawables of both object trees into a world list and an overlay list, then
 * draws each list by sorting order through a painter that lives for one frame. The drawables run
 * even when the result is dropped, since that is how the painter learns which pictures are
 * missing.
 */
#include "engine/Render/Renderer.h"

#include "engine/Core/Application.h"
#include "engine/Core/Scenes.h"
#include "engine/Render/Painter.h"

namespace Engine {
namespace {

void DrawInOrder(std::vector<Drawable*>& drawables, Painter& painter) {
    // Stable, so that drawables of equal order keep the order in which Collect met them.
    std::ranges::stable_sort(drawables, {}, &Drawable::SortingOrder);
    for (Drawable* drawable : drawables) drawable->Draw(painter);
}

}  // namespace

void Renderer::Draw() {
    m_world.clear();
    m_overlays.clear();
    Collect(Scenes::Root());
    Collect(Scenes::KeptRoot());

    Platform::Display& display = GetDevice().GetDisplay();
    const Camera* camera = Camera::Main();
    display.BeginFrame(ToRgba(camera ? camera->Background.WithAlpha(1) : Color::Black));

    Painter painter(display);
    if (camera) {
        painter.View = camera->View();
        DrawInOrder(m_world, painter);
        // Overlays are placed in screen pixels, so the camera's view must not reach them.
        painter.View = {};
    }
    DrawInOrder(m_overlays, painter);
    m_lastFrameWhole = painter.AllLoaded();
    m_missing = painter.Missing();
    // Until the first frame that has all its pictures at hand, the screen shows the background alone: a window that
    // opens shows its colour at once, instead of waiting for the decoder.
    m_shownWhole = m_shownWhole || m_lastFrameWhole;
    if (m_shownWhole) {
        painter.Flush();
    } else {
        painter.Drop();
    }
    display.EndFrame();
    ++m_framesDrawn;
}

bool Renderer::PicturesReady() {
    Platform::Display& display = GetDevice().GetDisplay();
    // Loaded pictures leave the list, so repeated calls ask only about the rest.
    std::erase_if(m_missing, [&](Platform::TextureId texture) { return display.IsLoaded(texture); });
    return m_missing.empty();
}

void Renderer::Collect(const Object& object) {
    if (!object.Active()) return;

    const std::size_t before = m_world.size();
    for (const auto& component : object.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (!drawable) continue;
        const bool drawsAll = drawable->DrawsChildren();
        // This component stands for its whole subtree: what earlier components of the object added
        // to the world list is taken back. The return below comes even if it is disabled, and then
        // its children are not drawn either.
        if (drawsAll) m_world.resize(before);
        if (drawable->ActiveAndEnabled()) (drawable->IsOverlay() ? m_overlays : m_world).push_back(drawable);
        if (drawsAll) return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i));
}

}  // namespace Engine
