#pragma once

#include "framework/UI/Panels/PopupPanel.h"
#include "game/Prelude.h"

namespace Korvex {

/// Asks before the builder takes the whole car apart.
class UISureClearPanel : public PopupPanel {
public:
    Ref<Button> YesButton, NoButton;

    void OnYesClick();

private:
    void OnCreate() override;
};

}  // namespace Korvex
