#pragma once

#include "engine/UI/Canvas.h"
#include "engine/UI/Pointer.h"
#include "game/Prelude.h"

namespace Korvex {

/// Keeps its object under the finger during a drag, and tells drags from taps. While it is held, the pointer goes
/// through it, so that what lies beneath gets the drop.
class UIDragNDrop : public Component, public PressListener, public DragListener, public DropListener {
public:
    using OnDragging = Event<UIDragNDrop&>;

    OnDragging EventOnStartDrag, EventOnEndDrag, EventOnClick;
    Ref<CanvasGroup> MyCanvasGroup;  // found at creation

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    bool bDragging = false;
};

}  // namespace Korvex
