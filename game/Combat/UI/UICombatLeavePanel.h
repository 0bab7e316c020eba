#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "framework/UI/UIShowHideElement.h"
#include "game/Prelude.h"

namespace Korvex {

/// Asks whether the player really gives up the paused match.
class UICombatLeavePanel : public Component {
public:
    Ref<UIShowHideElement> ShowHide;
    Ref<Image> DarkOverlay;
    Ref<Button> ExitButton, StayButton;

    void Show();
    void Hide();
    bool IsShown() const { return Owner().ActiveSelf(); }

    void OnExitClick();
    void OnStayClick();

private:
    void OnCreate() override;
};

}  // namespace Korvex
