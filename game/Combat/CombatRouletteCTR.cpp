/*
 * Forwards requests to open or close the roulette to the combat UI, handing over its own stop
 * handler as the callback.
 */
#include "game/Combat/CombatRouletteCTR.h"

#include "game/Combat/CombatGameMode.h"
#include "game/Combat/UI/UICombat.h"

namespace Korvex {

void CombatRouletteCTR::Show() {
    if (!CombatGameMode::Exist()) return;
    CombatGameMode::I().UI->RRoulette->Show({this, &CombatRouletteCTR::OnRoulleteStopEvent});
}

void CombatRouletteCTR::Hide() {
    if (CombatGameMode::Exist()) CombatGameMode::I().UI->RRoulette->Hide();
}

}  // namespace Korvex
