#include "game/Constructor/UI/UIDragNDrop.h"

namespace Korvex {

void UIDragNDrop::OnCreate() {
    MyCanvasGroup = Owner().Require<CanvasGroup>();
}

void UIDragNDrop::OnDisable() {
    bDragging = false;  // a drop may send the object back to its pool, where it hears no end of the drag
}

void UIDragNDrop::OnPointerDown(const PointerEvent&) {
    MyCanvasGroup->BlocksPointer = false;
}

void UIDragNDrop::OnPointerUp(const PointerEvent&) {
    MyCanvasGroup->BlocksPointer = true;
    if (!bDragging) EventOnClick(*this);
}

void UIDragNDrop::OnBeginDrag(const PointerEvent&) {
    bDragging = true;
    EventOnStartDrag(*this);
}

void UIDragNDrop::OnDrag(const PointerEvent& event) {
    Owner().SetPosition(event.Position);
}

void UIDragNDrop::OnEndDrag(const PointerEvent&) {
    bDragging = false;
    MyCanvasGroup->BlocksPointer = true;
    EventOnEndDrag(*this);
}

void UIDragNDrop::OnDrop(const PointerEvent&) {
    bDragging = false;
}

}  // namespace Korvex
