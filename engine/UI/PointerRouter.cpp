/*
 * Turns raw pointer input into calls on listeners. Down records the press and its targets in
 * m_press, Move keeps m_hovered current and may start or continue a drag, and Up and Withdraw end
 * in Release. Listeners may change the tree during a call, so targets are kept as Ref and looked
 * up again by Tell.
 */
#include "engine/UI/PointerRouter.h"

#include <utility>

namespace Engine {
namespace {

template <class Listener>
std::vector<Ref<Component>> ListenersOn(const Object* object) {
    // A list of references is gathered first, so that a notified listener can add or remove
    // components without disturbing the loop in Tell.
    std::vector<Ref<Component>> listeners;
    if (!object) return listeners;
    for (const auto& component : object->Components()) {
        if (component->ActiveAndEnabled() && dynamic_cast<Listener*>(component.get())) listeners.push_back(*component);
    }
    return listeners;
}

template <class Listener>
Object* Climb(Object* object) {
    while (object && ListenersOn<Listener>(object).empty()) object = object->Parent();
    return object;
}

template <class Listener, class Parameter, class Argument>
void Tell(const Object* object, void (Listener::*notification)(Parameter), const Argument& argument) {
    for (const Ref<Component>& listener : ListenersOn<Listener>(object)) {
        // Checked again because a listener told earlier in this loop may have removed or disabled
        // this one.
        if (listener && listener->ActiveAndEnabled()) (dynamic_cast<Listener&>(*listener).*notification)(argument);
    }
}

bool Holds(const std::vector<Ref<Object>>& objects, const Object* wanted) {
    return std::ranges::find(objects, wanted, &Ref<Object>::Get) != objects.end();
}

}  // namespace

void PointerRouter::Down(Vec2 position) {
    Release(nullptr);  // in case the last "up" never came
    // Hover and m_position are brought up to date before the press exists, so this movement cannot
    // count towards a drag.
    Move(position);

    Object* hit = Pointer::HitAt(position);
    // The targets are settled before anyone hears "down", so what that listener does to the tree
    // cannot redirect the press.
    m_press = {position, hit, Climb<PressListener>(hit), Climb<TapListener>(hit), Climb<DragListener>(hit)};
    Tell(m_press->Pressed, &PressListener::OnPointerDown, CurrentEvent());
}

void PointerRouter::Move(Vec2 position) {
    const Vec2 delta = position - std::exchange(m_position, position);
    m_present = true;
    // Comes before the early return: things may have moved under a pointer that stands still.
    RefreshHover();
    if (delta == Vec2{}) return;

    for (const Object* object : m_hovered) Tell(object, &HoverListener::OnPointerMove, CurrentEvent(delta));
    if (!m_press) return;
    // Measured straight from the start of the press, not along the path: from (100, 100) to (106,
    // 108) is exactly 10 and begins a drag. The same move then also sends OnDrag.
    if (!m_press->Dragging && (position - m_press->Start).Length() >= DragThreshold) BeginDrag();
    if (m_press->Dragging) Tell(m_press->Dragged, &DragListener::OnDrag, CurrentEvent(delta));
}

void PointerRouter::Up(Vec2 position) {
    Move(position);
    Release(Pointer::HitAt(position));
}

void PointerRouter::Wheel(Vec2 position, float notches) {
    Tell(Climb<WheelListener>(Pointer::HitAt(position)), &WheelListener::OnWheel, notches);
}

void PointerRouter::Withdraw() {
    Release(nullptr);
    // With the pointer absent, RefreshHover finds nothing hit, so all that was hovered hears an
    // exit.
    m_present = false;
    RefreshHover();
}

void PointerRouter::RefreshHover() {
    std::vector<Ref<Object>> before;
    // The old chain is set aside and the new one completed before anyone is told. Exits go out
    // before enters, and objects in both chains hear neither.
    before.swap(m_hovered);
    for (Object* object = m_present ? Pointer::HitAt(m_position) : nullptr; object; object = object->Parent()) {
        m_hovered.push_back(object);
    }

    for (const Object* object : before) {
        if (!Holds(m_hovered, object)) Tell(object, &HoverListener::OnPointerExit, CurrentEvent());
    }
    for (const Object* object : m_hovered) {
        if (!Holds(before, object)) Tell(object, &HoverListener::OnPointerEnter, CurrentEvent());
    }
}

PointerEvent PointerRouter::CurrentEvent(Vec2 delta) const {
    if (!m_press) return {m_position, delta};
    return {m_position, delta, m_press->Dragged, m_press->Dragging};
}

void PointerRouter::BeginDrag() {
    Press& press = *m_press;
    // The drag listener may have gone or been disabled since the press. The press then stays an
    // ordinary one that can still click.
    if (ListenersOn<DragListener>(press.Dragged).empty()) return;

    press.Dragging = true;
    if (press.Pressed && press.Pressed != press.Dragged && press.Pressed->IsInside(*press.Dragged)) {
        // Pressed is emptied as "up" is sent, so Release does not send it a second time.
        Tell(std::exchange(press.Pressed, nullptr), &PressListener::OnPointerUp, CurrentEvent());
    }
    Tell(press.Dragged, &DragListener::OnBeginDrag, CurrentEvent(m_position - press.Start));
}

void PointerRouter::Release(Object* under) {
    if (!m_press) return;
    const PointerEvent event = CurrentEvent();
    // m_press is emptied before any listener is told, so Held already gives none, and the rest
    // works from this copy.
    const Press press = *std::exchange(m_press, std::nullopt);
    // Settled before "up" is told, since that listener may change the tree. A null `under` matches
    // only a null Tapped, for which Tell does nothing.
    const bool clicks = !press.Dragging && Climb<TapListener>(under) == press.Tapped;
    const Ref<Object> dropZone = Climb<DropListener>(under);

    Tell(press.Pressed, &PressListener::OnPointerUp, event);
    if (clicks) Tell(press.Tapped, &TapListener::OnPointerClick, event);
    if (!press.Dragging) return;
    Tell(dropZone, &DropListener::OnDrop, event);
    Tell(press.Dragged, &DragListener::OnEndDrag, event);
}

}  // namespace Engine
