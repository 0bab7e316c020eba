#pragma once

#include "framework/UI/UIButtonClick.h"
#include "game/Lobby/LobbyGameMode.h"

namespace Korvex {

/// Starts a match.
class UIPlayButton : public UIButtonClick {
public:
    void OnButtonClick() override { LobbyGameMode::I().LoadCombat(); }
};

}  // namespace Korvex
