#pragma once

#include "game/Combat/UI/UIProgressSlider.h"

namespace Korvex {

/// The road of fights to the roulette, 110 pixels tall and centred on its parent; the caller places its object.
UIProgressSlider& BuildProgressRoad(Object& parent, float width);

}  // namespace Korvex
