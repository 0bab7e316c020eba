#pragma once

#include "game/Combat/UI/UICombatEnd.h"

namespace Korvex {

/// The result on the left, the reward on the right, and OK below; inactive until it is shown.
UICombatEnd& BuildEndScreen(Object& canvas);

}  // namespace Korvex
