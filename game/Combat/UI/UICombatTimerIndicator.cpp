/*
 * Writes the fight's number once at the start, then refreshes the clock at each tick until the
 * match ends. Either part is skipped when its source, CGame or CombatGameMode, doesn't exist.
 */
#include "game/Combat/UI/UICombatTimerIndicator.h"

#include "framework/General/Locale.h"
#include "framework/Utils/Saturate.h"
#include "framework/Utils/TimerFormat.h"
#include "game/Combat/CombatGameMode.h"
#include "game/General/CGame.h"

namespace Korvex {

void UICombatTimerIndicator::OnStart() {
    if (CGame::Exist()) {
        // Shows one more than the stored total, so 12 gives 13. The saturating sum keeps the
        // largest int from overflowing.
        const int number = SaturatingAdd(CGame::GetStat(Constants::UserStats::TotalCombats), 1);
        CombatCountLabel->Value = fmt::format("{} {}", Locale::GetText("SID_COMBAT"), number);
    }
    if (CombatGameMode::Exist()) {
        CombatGameMode::I().EventOnCombatEnd.Subscribe(this, &UICombatTimerIndicator::I_EventOnCombatEnd);
    }
    ToggleTickRoutine(true);
}

void UICombatTimerIndicator::TickRoutine() {
    // While the match isn't running, the label keeps its last text.
    if (!CombatGameMode::Exist() || !CombatGameMode::I().bRunning()) return;
    TimerLabel->Value = TimerFormat::OneDigitTime(RoundToInt(CombatGameMode::I().ElpasedTime()));
}

void UICombatTimerIndicator::I_EventOnCombatEnd(const CombatEndData&) {
    CombatGameMode::I().EventOnCombatEnd.Unsubscribe(this);
    // With the ticks stopped, the last time written stays on the screen.
    ToggleTickRoutine(false);
}

}  // namespace Korvex
