#pragma once

#include "scenes/Lobby/LobbyFrame.h"

namespace Korvex {

/// The loot boxes along the bottom, and the dialog of one that is not ready.
void BuildBoxRow(const LobbyFrame& lobby);

}  // namespace Korvex
