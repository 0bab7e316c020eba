#pragma once

#include "game/Combat/UI/UICombatLeavePanel.h"

namespace Korvex {

/// A `UILootboxesFullPanel` and a `UIRateUs`, each for a parent that fills the screen.
inline constexpr char OpenNowAddress[] = "UI/OpenNow";
inline constexpr char RateUsAddress[] = "UI/RateUs";

void RegisterCombatDialogs();

/// Inactive until it is shown.
UICombatLeavePanel& BuildLeavePanel(Object& canvas);

}  // namespace Korvex
