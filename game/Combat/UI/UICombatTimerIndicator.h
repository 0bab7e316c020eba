#pragma once

#include "engine/UI/Text.h"
#include "framework/General/WithTickingRoutine.h"
#include "game/Data/CombatEndData.h"

namespace Korvex {

/// Shows the number of this fight, and how long it has run.
class UICombatTimerIndicator : public WithTickingRoutine {
public:
    Ref<Text> CombatCountLabel, TimerLabel;

private:
    void OnStart() override;
    void TickRoutine() override;
    void I_EventOnCombatEnd(const CombatEndData&);
};

}  // namespace Korvex
