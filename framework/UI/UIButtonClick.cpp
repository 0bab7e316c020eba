/*
 * Finds the button at creation and listens to it only between enabling and disabling.
 */
#include "framework/UI/UIButtonClick.h"

namespace NoxPlugin {

void UIButtonClick::OnButtonClick() {
    Log::Warning("Implement method in inherited scripts...");
}

void UIButtonClick::ToggleClickListener(bool bOn) {
    // An object without a `Button` is left alone, and `OnButtonClick` is then not reached by
    // clicks.
    if (MyButton) MyButton->Clicked.Toggle(bOn, this, &UIButtonClick::OnButtonClick);
}

void UIButtonClick::OnActivateRoutine() {
    ToggleClickListener(true);
}

void UIButtonClick::OnDeactivateRoutine() {
    ToggleClickListener(false);
}

void UIButtonClick::OnCreateRoutine() {
    MyButton = Owner().Get<Button>();
}

}  // namespace NoxPlugin
