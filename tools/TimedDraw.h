#pragma once

#include "engine/Runtime.h"

namespace Tools {

/// Draws the frame, and gives the milliseconds that this takes once its pictures and glyphs are loaded.
double TimedDraw(Engine::Runtime& game);

}  // namespace Tools
