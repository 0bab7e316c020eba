#pragma once

#include "engine/Core/Callback.h"
#include "framework/UI/Panels/PopupPanel.h"

namespace NoxPlugin {

/// The pop-up that asks for a rating. `RateUsController` gives its buttons their meaning.
class UIRateUs : public PopupPanel {
public:
    using Callback = Engine::Callback<>;

    Ref<Button> YesButton, NoButton;

    /// Attaches the callbacks to the three buttons, or detaches those that were attached.
    void ToggleListeners(bool bOn, Callback Yes = {}, Callback No = {}, Callback Closed = {});
    /// The same, and then shows or closes the pop-up.
    void Toggle(bool bOn, Callback Yes = {}, Callback No = {}, Callback Closed = {});

private:
    void OnYes();
    void OnNo();
    void OnClosed();

    Callback CurrentYesCallback, CurrentNoCallback, CurrentCloseCallback;
};

}  // namespace NoxPlugin
