#pragma once

#include "engine/UI/ScrollView.h"
#include "game/Prelude.h"

namespace Korvex {

/// Decides what a drag on a list entry is: one that starts mostly sideways pulls the part out, and any other scrolls.
class UIInvDrag : public Component, public PressListener, public DragListener {
public:
    using InvDrag = Event<Vec2>;

    /// With the pointer's position.
    InvDrag Event_InvDrag_OnDrag, Event_Scroll_OnStartDrag, Event_Scroll_OnEndDrag;
    /// With the entry's position: on the screen at the beginning, and the anchored one at the end.
    InvDrag Event_InvDrag_Begin, Event_InvDrag_End;
    float TouchTimeToActivateDrag = 0;  // not in use: the direction alone decides
    Ref<ScrollView> MyScrollRect;

    void BeginPlay(ScrollView* Scroll) { MyScrollRect = Scroll; }
    void ClearTouchDragData() { bReadyToDrag = false; }

    void OnPointerDown(const PointerEvent&) override { ClearTouchDragData(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    bool bReadyToDrag = false;  // this drag pulls the part out
};

}  // namespace Korvex
