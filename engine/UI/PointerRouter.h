#pragma once

#include <optional>
#include <vector>

#include "engine/UI/Pointer.h"

namespace Engine {

/// Follows the pointer's gestures and tells the listeners, by the rules in Pointer.h. Positions are screen pixels.
/// A listener may change the tree in any way while it hears an event.
class PointerRouter {
public:
    static constexpr float DragThreshold = 10;  // pixels

    Vec2 Position() const { return m_position; }
    /// What the press in progress first hit, or none.
    Object* Held() const { return m_press ? m_press->Hit.Get() : nullptr; }

    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up(Vec2 position);
    void Wheel(Vec2 position, float notches);
    /// Ends the press with no click and no drop, and leaves whatever the pointer was over.
    void Withdraw();
    /// Sends the enters and exits that are due because things have moved under the pointer.
    void RefreshHover();

private:
    struct Press {
        Vec2 Start;
        Ref<Object> Hit, Pressed, Tapped, Dragged;
        bool Dragging = false;
    };

    PointerEvent CurrentEvent(Vec2 delta = {}) const;
    void BeginDrag();
    /// `under` may get a click or a drop.
    void Release(Object* under);

    Vec2 m_position;
    bool m_present = false;
    std::optional<Press> m_press;
    std::vector<Ref<Object>> m_hovered;  // the hit object and all above it
};

}  // namespace Engine
