#pragma once

#include "game/Prelude.h"

namespace Korvex {

/// The fight's number and timer on top, and the two switches and the way out in the corners.
void BuildHud(Object& canvas);

}  // namespace Korvex
