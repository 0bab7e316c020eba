#pragma once

#include "scenes/Lobby/LobbyFrame.h"

namespace Korvex {

/// The forge's model, its side button and its screen. Build it after the reward panel, over which it plays.
void BuildForge(const LobbyFrame& lobby);

}  // namespace Korvex
