#pragma once

#include "engine/UI/Image.h"
#include "framework/UI/UIButtonClick.h"
#include "game/Prelude.h"

namespace Korvex {

/// The switch of the parts' health bars.
class UIToggleCarsUIButton : public UIButtonClick {
public:
    Ref<Image> ToggleImage;  // the knob
    Color EnableColor, DisableColor;
    Ref<Image> OnIcon, OffIcon;  // what the switch shows in each state, when there are two icons
    float KnobTravel = 40;       // pixels to either side of the middle
    float KnobSeconds = 0.3f;

    void OnButtonClick() override;
    /// Only changes how it looks.
    void ToggleToggle(bool bOn);

private:
    void OnStart() override;
};

}  // namespace Korvex
