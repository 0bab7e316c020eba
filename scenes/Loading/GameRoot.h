#pragma once

#include "game/Configs/GameData.h"

namespace Korvex {

/// The template that `Configs::Load` makes the configuration from.
void RegisterConfigs(const GameData& data);

/// The game root with everything that it owns.
void BuildGameRoot(Object& scene, const GameData& data);

}  // namespace Korvex
