#pragma once

#include "framework/General/Item.h"
#include "game/Prelude.h"

namespace Korvex {

/// Shows and hides the reward roulette, and passes on its result. It does nothing without the combat mode.
class CombatRouletteCTR : public Component {
public:
    /// With the box that was won, or none when the player declined.
    Event<const std::optional<Item>&> EventOnRouletteStop;

    void Show();
    void Hide();
    void OnRoulleteStopEvent(const std::optional<Item>& rewardItem) { EventOnRouletteStop(rewardItem); }
};

}  // namespace Korvex
