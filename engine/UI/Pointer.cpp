/*
 * Finds what a screen point hits by walking the live object trees, with nothing kept between
 * calls. HitAt searches the tree of each canvas in the UI system's Overlays, and compares stacking
 * keys when more than one is hit. Within a tree TopmostIn goes depth first, and Catches has the
 * last word on each object it reaches.
 */
#include "engine/UI/Pointer.h"

#include "engine/Core/Scenes.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/UISystem.h"

namespace Engine::Pointer {
namespace {

bool Covers(const Object& object, Vec2 point) {
    const Pose& pose = object.WorldPose();
    // A scale of zero on either axis flattens the object, so it covers nothing and ToLocal is not
    // called.
    return pose.Scale.x != 0 && pose.Scale.y != 0 && object.LocalRect().Contains(pose.ToLocal(point));
}

template <class T, class Predicate>
bool HasEnabled(const Object& object, const Predicate& matches) {
    return std::ranges::any_of(object.Components(), [&](const auto& component) {
        const auto* found = dynamic_cast<const T*>(component.get());
        return found && found->ActiveAndEnabled() && matches(*found);
    });
}

bool Catches(const Object& object, Vec2 point) {
    if (!object.HasRect() || !Covers(object, point)) return false;
    if (!HasEnabled<Graphic>(object, [](const Graphic& graphic) { return graphic.CatchesPointer; })) return false;

    // The walk begins at the object itself, so its own CanvasGroup or ClipArea counts as well as
    // those above it.
    for (const Object* above = &object; above; above = above->Parent()) {
        if (HasEnabled<CanvasGroup>(*above, [](const CanvasGroup& group) { return !group.BlocksPointer; }))
            return false;
        if (HasEnabled<ClipArea>(*above, [&](const ClipArea&) { return !Covers(*above, point); })) return false;
    }
    return true;
}

Object* TopmostIn(Object& object, Vec2 point) {
    if (!object.Active()) return nullptr;
    // Last child first, and children before their parent. The parent's rectangle is not tested
    // here, so a child that sticks out of it can still be hit.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (Object* hit = TopmostIn(object.Child(i), point)) return hit;
    }
    return Catches(object, point) ? &object : nullptr;
}

/// Compares as the canvases are drawn: by sorting order, and then by their places in the tree.
std::vector<int> StackingOf(const Canvas& canvas) {
    std::vector<int> key;
    const Object* object = &canvas.Owner();
    for (; const Object* parent = object->Parent(); object = parent) {
        int index = 0;
        while (&parent->Child(index) != object) ++index;
        // The path is built from the leaf up. With sorting order 5, the canvas that is child 2 of
        // child 0 of an ordinary root gets {5, 0, 0, 2}.
        key.insert(key.begin(), index);
    }
    key.insert(key.begin(), {canvas.SortingOrder, object == &Scenes::KeptRoot()});
    return key;
}

}  // namespace

Vec2 Position() {
    return UISystem::Get().Router.Position();
}

Object* HitAt(Vec2 point) {
    Object* topmost = nullptr;
    const Canvas* holder = nullptr;
    for (const Canvas* canvas : UISystem::Get().Overlays) {
        Object* hit = TopmostIn(canvas->Owner(), point);
        if (!hit || (holder && StackingOf(*canvas) < StackingOf(*holder))) continue;
        topmost = hit;
        holder = canvas;
    }
    return topmost;
}

}  // namespace Engine::Pointer
