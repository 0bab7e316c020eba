#pragma once

#include "engine/UI/TextField.h"
#include "framework/General/Item.h"
#include "framework/UI/UIButtonClick.h"
#include "game/Prelude.h"

namespace Korvex {

/// Saves the builder's car as a blueprint under a typed name. It shows only in the lobby's admin mode.
class UISaveCarToBPsConfigButton : public UIButtonClick {
public:
    Ref<TextField> CarNameInputField;

    void OnButtonClick() override;

private:
    void OnStart() override;
};

/// Grants a reward. It removes itself as soon as it is active, so that it never reaches a player.
class UILobbyDebugAddRewardButtom : public UIButtonClick {
public:
    Item AddMe;

    void OnButtonClick() override;

private:
    void OnActivateRoutine() override;
};

}  // namespace Korvex
