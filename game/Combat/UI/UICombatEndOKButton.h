#pragma once

#include "framework/UI/UIButtonClick.h"
#include "game/Combat/CombatGameMode.h"

namespace Korvex {

/// Ends a decided match. For a button that the end screen does not bind itself.
class UICombatEndOKButton : public UIButtonClick {
public:
    void OnButtonClick() override {
        if (CombatGameMode::Exist()) CombatGameMode::I().OnCombatEndOKClick();
    }
};

}  // namespace Korvex
