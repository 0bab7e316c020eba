#pragma once

#include "framework/UI/UIButtonClick.h"
#include "game/Combat/CombatGameMode.h"

namespace Korvex {

/// Pauses the match, and asks the player about leaving it.
class UICombatLeaveButton : public UIButtonClick {
public:
    void OnButtonClick() override {
        if (CombatGameMode::Exist()) CombatGameMode::I().OnLeaveClick();
    }
};

}  // namespace Korvex
