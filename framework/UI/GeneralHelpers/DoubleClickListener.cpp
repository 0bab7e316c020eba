/*
 * A click opens a window that `OnUpdate` counts down; another click within it fires the event, a
 * later one opens a new window.
 */
#include "framework/UI/GeneralHelpers/DoubleClickListener.h"

namespace NoxPlugin {

void DoubleClickListener::OnUpdate() {
    if (ClickDelayRemained > 0) ClickDelayRemained -= Time::Delta();
}

void DoubleClickListener::OnPointerClick(const PointerEvent&) {
    if (++ClickCount > 1 && ClickDelayRemained > 0) {
        EventDoubleClick();
        ClickDelayRemained = -1;
        // Starts over, so a quick third click counts as a first one.
        ClickCount = 0;
    } else {
        ClickDelayRemained = ClickDelay;
    }
}

}  // namespace NoxPlugin
