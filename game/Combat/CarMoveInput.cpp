/*
 * Turns a drag into its offset from the press, in viewport units, so that steering does not depend
 * on the screen's size in pixels.
 */
#include "game/Combat/CarMoveInput.h"

#include "framework/General/MainCamera.h"

namespace Korvex {

void CarMoveInput::OnCreate() {
    MainCam = FindMainCamera();
}

void CarMoveInput::OnPointerDown(const PointerEvent& event) {
    StartPos = CurrentPos = MainCam->ScreenToViewport(event.Position);
    CurrentDeltaPos = {};
    bDrag = true;
}

void CarMoveInput::OnPointerMove(const PointerEvent& event) {
    // A move without a press would otherwise be measured from an old StartPos.
    if (!bDrag) return;
    CurrentPos = MainCam->ScreenToViewport(event.Position);
    CurrentDeltaPos = CurrentPos - StartPos;
}

void CarMoveInput::OnPointerUp(const PointerEvent&) {
    bDrag = false;
    CurrentPos = CurrentDeltaPos = {};
}

}  // namespace Korvex
