/*
 * Draws a tree of UI objects, with the opacity, brightness and clip area of the current branch
 * kept in the painter. DrawTree saves the three, lets ApplyEffects change them for an object and
 * all below it, and puts them back on its way out. Overlay canvases are listed in UISystem while
 * enabled, and fit their object to the screen.
 */
#include "engine/UI/Canvas.h"

#include "engine/Core/Application.h"
#include "engine/Render/Painter.h"
#include "engine/UI/Button.h"
#include "engine/UI/UISystem.h"

namespace Engine {
namespace {

constexpr float DimmedBrightness = 0.68f;

/// Lets the object's group, clip area and button act on all that is drawn from now on.
void ApplyEffects(const Object& object, Painter& painter) {
    for (const auto& component : object.Components()) {
        if (!component->ActiveAndEnabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            painter.Opacity *= Clamp01(group->Alpha);
        } else if (dynamic_cast<const ClipArea*>(component.get())) {
            const Rect area = painter.OnScreen(object.DrawnPose(), object.LocalRect());
            // A clip area can only narrow the clip: with none set yet the area overlaps itself,
            // and otherwise what both share remains.
            painter.SetClip(Overlap(area, painter.Clip().value_or(area)));
        } else if (const auto* button = dynamic_cast<const Button*>(component.get())) {
            // Set rather than multiplied, so a button inside a dimmed one grows no darker.
            if (!button->Interactable) painter.Brightness = DimmedBrightness;
        }
    }
}

/// Sets aside what floats, in `floating`.
void DrawTree(const Object& object, Painter& painter, std::vector<const Object*>& floating) {
    if (!object.Active() || object.LocalScale().x == 0 || object.LocalScale().y == 0) return;

    const float opacity = painter.Opacity, brightness = painter.Brightness;
    const std::optional<Rect> clip = painter.Clip();
    ApplyEffects(object, painter);

    if (painter.ShowsAnything()) {
        for (const auto& component : object.Components()) {
            auto* drawable = dynamic_cast<Drawable*>(component.get());
            // The canvas is itself a drawable on the root object, and drawing it here would start
            // this walk again without end.
            if (drawable && drawable->ActiveAndEnabled() && !drawable->DrawsChildren()) drawable->Draw(painter);
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            const Object& child = object.Child(i);
            child.Active() && child.Get<Floating>() ? floating.push_back(&child) : DrawTree(child, painter, floating);
        }
    }

    painter.Opacity = opacity;
    painter.Brightness = brightness;
    painter.SetClip(clip);
}

}  // namespace

Canvas::Canvas(Space space, int sortingOrder) : m_space(space) {
    SortingOrder = sortingOrder;
}

void Canvas::FitScreen() {
    const Vec2 screen = Screen::Size();
    const float scale = std::min(screen.x / DesignSize.x, screen.y / DesignSize.y);
    // A screen without width or height would lead to a division by 0 below.
    if (!IsOverlay() || scale <= 0 || screen == m_fittedTo) return;

    m_fittedTo = screen;
    Owner().Sized(screen / scale).SetLocalScale(scale).SetPosition(screen / 2);
}

void Canvas::Draw(Painter& painter) {
    std::vector<const Object*> floating;
    DrawTree(Owner(), painter, floating);
    // Goes by index, since a floating object may add others from below it to the list. Each is
    // drawn with the state the painter had before the walk, so groups and clip areas above it do
    // not act on it.
    for (std::size_t i = 0; i < floating.size(); ++i) DrawTree(*floating[i], painter, floating);
}

void Canvas::OnEnable() {
    if (!IsOverlay()) return;
    UISystem::Get().Overlays.push_back(this);
    FitScreen();
}

void Canvas::OnDisable() {
    std::erase(UISystem::Get().Overlays, this);
}

}  // namespace Engine
