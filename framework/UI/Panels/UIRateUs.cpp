/*
 * Passes clicks on the three buttons on to stored callbacks, so the buttons are always bound to
 * the same methods, whatever the caller supplies.
 */
#include "framework/UI/Panels/UIRateUs.h"

namespace NoxPlugin {

void UIRateUs::ToggleListeners(bool bOn, Callback Yes, Callback No, Callback Closed) {
    // Switching off keeps the stored callbacks and ignores the arguments. Switching on replaces
    // all three, so one that is left out becomes empty.
    if (bOn) {
        CurrentYesCallback = std::move(Yes);
        CurrentNoCallback = std::move(No);
        CurrentCloseCallback = std::move(Closed);
    }
    if (YesButton) YesButton->Clicked.Toggle(bOn, this, &UIRateUs::OnYes);
    if (NoButton) NoButton->Clicked.Toggle(bOn, this, &UIRateUs::OnNo);
    if (CloseButton) CloseButton->Clicked.Toggle(bOn, this, &UIRateUs::OnClosed);
}

void UIRateUs::Toggle(bool bOn, Callback Yes, Callback No, Callback Closed) {
    ToggleListeners(bOn, std::move(Yes), std::move(No), std::move(Closed));
    bOn ? Show() : Close();
}

void UIRateUs::OnYes() {
    if (CurrentYesCallback) CurrentYesCallback();
}

void UIRateUs::OnNo() {
    if (CurrentNoCallback) CurrentNoCallback();
}

void UIRateUs::OnClosed() {
    if (CurrentCloseCallback) CurrentCloseCallback();
}

}  // namespace NoxPlugin
