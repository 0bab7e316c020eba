/*
 * Copies the match's pause state into the shot's body and its pool lifetime at each fixed step;
 * without a game mode it counts as not paused.
 */
#include "game/Combat/SpareParts/Weapon/HoldWhilePaused.h"

#include "game/Combat/CombatGameMode.h"

namespace Korvex {

void HoldWhilePaused::OnFixedUpdate() {
    const bool paused = CombatGameMode::Exist() && CombatGameMode::I().IsPaused();
    Shot->SetSimulated(!paused);
    Lifetime->SetEnabled(!paused);
}

}  // namespace Korvex
