#pragma once

#include "scenes/Lobby/LobbyFrame.h"

namespace Korvex {

/// The trophies that fly to the trophy road's button after a fight.
void BuildRatingFlyIn(const LobbyFrame& lobby);

}  // namespace Korvex
