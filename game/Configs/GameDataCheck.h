#pragma once

#include "game/Configs/GameData.h"

namespace Korvex {

/// Checks what no single file can: that every reference resolves, and that every car holds together. Each fault is an
/// error line, such as "data/cars_easy.json: Lancer: WHEEL_1 at (0, 0) is not joined to the pilot".
void CheckGameData(const GameData& data);

}  // namespace Korvex
