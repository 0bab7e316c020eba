#pragma once

#include "game/Combat/UI/UIRewardRoulette.h"

namespace Korvex {

/// A screen of its own, which rises over the end screen.
UIRewardRoulette& BuildRoulette(Object& canvas);

}  // namespace Korvex
