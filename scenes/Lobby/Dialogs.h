#pragma once

#include "scenes/Lobby/LobbyFrame.h"

namespace Korvex {

inline constexpr char SureClearAddress[] = "UI/SureClear";
inline constexpr char PartPopupAddress[] = "UI/PartPopup";

void RegisterLobbyDialogs();

/// The settings button and its panel.
void BuildSettings(const LobbyFrame& lobby);

}  // namespace Korvex
