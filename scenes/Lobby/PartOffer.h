#pragma once

#include "scenes/Lobby/LobbyFrame.h"

namespace Korvex {

/// The part for an advert, at the right edge.
void BuildPartOffer(const LobbyFrame& lobby);

}  // namespace Korvex
