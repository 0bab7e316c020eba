#pragma once

#include "game/Prelude.h"

namespace Korvex {

/// The first scene: the title, the progress bar, and everything that lives for the whole run.
void BuildLoadingScene(Object& scene);

}  // namespace Korvex
