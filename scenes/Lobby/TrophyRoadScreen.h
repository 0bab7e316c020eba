#pragma once

#include "scenes/Lobby/LobbyFrame.h"

namespace Korvex {

/// The trophy road's model, its button in the top left corner, and its screen.
void BuildTrophyRoad(const LobbyFrame& lobby);

}  // namespace Korvex
