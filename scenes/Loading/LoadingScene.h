#pragma once

#include "game/Configs/GameData.h"

namespace Korvex {

/// The first scene: the title, the progress bar, and everything that lives for the whole run.
void BuildLoadingScene(Object& scene, const GameData& data);

}  // namespace Korvex
