#pragma once

#include "engine/Core/Object.h"

// What a component hears of the one pointer, by deriving from the listeners below.
//
// An event goes to the topmost hit, and climbs to the first object with an enabled listener of its kind; all such
// listeners on that object hear it. "Up" goes to the object that heard "down", and the drag events to the one that
// was found at the press, wherever the pointer is by then. A drag begins after 10 pixels, if anything listens
// for it. When it takes the press away from an object further in, as a list does from its button, that one hears "up"
// at once.
// A release is: up, click (if there was no drag, and the pointer is still over what it pressed), drop (after a drag),
// end of drag. What lies under the pointer is looked up before any of those. Losing focus releases the pointer, with
// no click and no drop.

namespace Engine {

struct PointerEvent {
    Vec2 Position;          // screen pixels
    Vec2 Delta;             // since the last event; at the beginning of a drag, since the press
    Ref<Object> Dragged;    // the object that hears, or would hear, this press's drag events
    bool Dragging = false;  // from the beginning of a drag to after its end
};

struct PressListener {
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressListener() = default;
};

struct TapListener {
    virtual void OnPointerClick(const PointerEvent&) = 0;

protected:
    ~TapListener() = default;
};

/// Unlike the others, these reach the hit object and every object above it.
struct HoverListener {
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerMove(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverListener() = default;
};

struct DragListener {
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

struct DropListener {
    virtual void OnDrop(const PointerEvent&) = 0;

protected:
    ~DropListener() = default;
};

struct WheelListener {
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelListener() = default;
};

namespace Pointer {
/// Screen pixels.
Vec2 Position();
/// The topmost object that catches the pointer at a screen point, or none.
Object* HitAt(Vec2 point);
}  // namespace Pointer

}  // namespace Engine
