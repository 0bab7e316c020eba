#pragma once

#include "engine/Core/Math.h"

/// The game's one source of chance. The same seed gives the same numbers with any compiler.
namespace Engine::Random {

/// `max` is excluded; bounds that leave nothing between them give `min`.
int Range(int min, int max);
float Range(float min, float max);
Vec2 InsideUnitCircle();

}  // namespace Engine::Random
