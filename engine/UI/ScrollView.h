#pragma once

#include "engine/UI/Pointer.h"

namespace Engine {

/// Slides `Content`, a child that is larger than its own rectangle, by dragging (with inertia, and a rubber band at
/// the ends) and by the mouse wheel. Give its object a `ClipArea` and something that catches the pointer.
/// `Content` is anchored and pivoted at its top if the view is vertical, and at its left otherwise.
class ScrollView : public Component, public DragListener, public WheelListener {
public:
    enum class Axis { Horizontal, Vertical };

    Axis Direction = Axis::Vertical;
    Ref<Object> Content;

    /// From 0 at the left or top end to 1 at the other.
    float NormalizedPosition() const;
    /// Clamped; stops any gliding.
    void SetNormalizedPosition(float position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    void Glide(float seconds);

    // An offset is how far the content has slid from its left or top end, in the view's own units.
    float Along(Vec2 local) const;
    float Range() const;
    float Clamped(float offset) const;
    float Offset() const;
    void SetOffset(float offset);

    bool m_dragging = false;
    float m_grip = 0;  // the offset, less the pointer's place along the view
    float m_lastOffset = 0, m_velocity = 0;
    float m_wheelLeft = 0;  // what the wheel has asked for and not got yet
};

}  // namespace Engine
