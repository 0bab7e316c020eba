#pragma once

#include "framework/General/RateUsController.h"
#include "game/Prelude.h"

namespace Korvex {

/// Asks for a rating only after a win, and only once the player has fought enough.
class KorvexRateUsController : public RateUsController {
public:
    bool ShowRateUsCondition(int totalCombats, bool bWin, float unused) override;
};

}  // namespace Korvex
