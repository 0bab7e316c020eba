#pragma once

#include "engine/UI/Text.h"
#include "framework/UI/Panels/Panel.h"
#include "framework/UI/UIShowHideElement.h"

namespace NoxPlugin {

/// A toast that shows a localised text and hides by itself, also while the game is paused.
class UIPopupMessage : public Panel {
public:
    Ref<Text> Description;
    Ref<UIShowHideElement> SHE;

    using Panel::Show;
    /// Starts the countdown afresh.
    void Show(const std::string& Sid);
    void Hide();

private:
    Routine HideRoutine(float InDelaySeconds);

    RoutineHandle HideDelayCroutineHandle;
};

}  // namespace NoxPlugin
