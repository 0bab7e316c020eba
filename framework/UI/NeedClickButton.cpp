/*
 * A press switches the animator off, and a release starts a routine that switches it on again
 * after the button's release animation; both do nothing while `bIsOn` is false.
 */
#include "framework/UI/NeedClickButton.h"

namespace NoxPlugin {

void NeedClickButton::TurnOn() {
    ToggleAnimator(true);
    bIsOn = true;
}

void NeedClickButton::TurnOffForever() {
    bIsOn = false;
    // A waiting `ResumeRoutine` does not check `bIsOn` and would switch the animator on again.
    StopRoutines();
    ToggleAnimator(false);
}

void NeedClickButton::OnButtonDown(const PointerEvent&) {
    if (bIsOn) ToggleAnimator(false);
}

void NeedClickButton::OnButtonUp(const PointerEvent&) {
    if (bIsOn) Start(ResumeRoutine());
}

Routine NeedClickButton::ResumeRoutine() {
    co_await Seconds(ButtonAnimation ? ButtonAnimation->releaseDurationSec : 0);
    ToggleAnimator(true);
}

void NeedClickButton::ToggleAnimator(bool bOn) {
    if (ButtonAnimator) ButtonAnimator->SetEnabled(bOn);
}

}  // namespace NoxPlugin
