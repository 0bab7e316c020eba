/*
 * Fixes the meaning of a drag at its first movement and sends the later events down the same path,
 * either to the pull events or to the scroll view.
 */
#include "game/Constructor/UI/UIInvDrag.h"

namespace Korvex {

void UIInvDrag::OnBeginDrag(const PointerEvent& event) {
    // A first movement of (6, -4) pulls, as 6 > 4; a tie such as (3, 3) scrolls.
    bReadyToDrag = std::abs(event.Delta.x) > std::abs(event.Delta.y);
    if (!bReadyToDrag) {
        Event_Scroll_OnStartDrag(event.Position);
        if (MyScrollRect) MyScrollRect->OnBeginDrag(event);
    } else if (event.Dragged) {
        Event_InvDrag_Begin(event.Dragged->Position());
    }
}

void UIInvDrag::OnDrag(const PointerEvent& event) {
    if (bReadyToDrag) {
        Event_InvDrag_OnDrag(event.Position);
    } else if (MyScrollRect) {
        MyScrollRect->OnDrag(event);
    }
}

void UIInvDrag::OnEndDrag(const PointerEvent& event) {
    if (!bReadyToDrag) {
        Event_Scroll_OnEndDrag(event.Position);
        if (MyScrollRect) MyScrollRect->OnEndDrag(event);
    } else if (event.Dragged) {
        Event_InvDrag_End(event.Dragged->AnchoredPosition());
    }
    // Comes last, because the flag chooses which end is reported above.
    ClearTouchDragData();
}

}  // namespace Korvex
