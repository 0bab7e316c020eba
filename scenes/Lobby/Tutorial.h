#pragma once

#include "scenes/Lobby/LobbyFrame.h"

namespace Korvex {

/// The first-run hints. They point at the builder and the play button, so build those first.
void BuildTutorial(const LobbyFrame& lobby);

}  // namespace Korvex
