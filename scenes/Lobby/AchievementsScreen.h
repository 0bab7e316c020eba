#pragma once

#include "scenes/Lobby/LobbyFrame.h"

namespace Korvex {

/// The list of achievements, and the button that opens it.
void BuildAchievements(const LobbyFrame& lobby);

}  // namespace Korvex
