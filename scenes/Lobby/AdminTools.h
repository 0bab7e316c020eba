#pragma once

#include "scenes/Lobby/LobbyFrame.h"

namespace Korvex {

/// The designers' tools: a name and a button that save the car as a blueprint, and a button that grants a reward.
/// Each takes itself away where it doesn't belong.
void BuildAdminTools(const LobbyFrame& lobby);

}  // namespace Korvex
