#pragma once

#include "engine/UI/Text.h"
#include "framework/UI/UIButtonClick.h"
#include "game/Prelude.h"

namespace Korvex {

/// The autopilot's check box. It tells how to steer when it is switched off, and when a match starts with it off.
class UITogglePlayerCarMoveButton : public UIButtonClick {
public:
    Ref<Object> CheckMark;
    Ref<Text> AutopilotLabel;
    Color EnableColor, DisableColor;
    Ref<Object> UITooltip;
    float TooltipDuration = 3;         // seconds at full size
    float TooltipScaleSeconds = 0.5f;  // to grow and to shrink
    float CheckPunch = 1.25f, CheckSeconds = 0.5f;

    void OnButtonClick() override;
    /// Only changes how it looks.
    void ToggleToggle(bool bOn);
    /// One that is showing starts over.
    void ShowTooltip();

private:
    void OnStart() override;
    void I_EventOnCombatStart();
};

}  // namespace Korvex
