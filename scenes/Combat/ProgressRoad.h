#pragma once

#include "game/Combat/UI/UIProgressSlider.h"

namespace Korvex {

/// The road of fights to the roulette, on a captioned plate 170 pixels tall, centred on its parent.
UIProgressSlider& BuildProgressRoad(Object& parent, float width);

}  // namespace Korvex
