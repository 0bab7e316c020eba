#pragma once

#include "game/Prelude.h"
#include "scenes/Catalogue.h"

namespace Korvex {

/// Registers the scene "Lobby" and the templates of its pop-ups.
void RegisterLobby(const SceneOptions& options);

}  // namespace Korvex
