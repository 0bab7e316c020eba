#pragma once

#include "game/Prelude.h"

namespace Korvex {

/// The arena, the match that is run in it, and all of its screens.
void BuildCombatScene(Object& scene);

/// Registers every template that the combat scene loads by address.
void RegisterCombatAssets();

}  // namespace Korvex
