/*
 * Shows the game mode's bShowCarsHealth as a switch. A press asks the game mode to toggle first
 * and then redraws from the value read back, so the look follows that state and no copy is kept
 * here.
 */
#include "game/Combat/UI/UIToggleCarsUIButton.h"

#include "engine/Tween/Tween.h"
#include "game/Combat/CombatGameMode.h"

namespace Korvex {

void UIToggleCarsUIButton::OnStart() {
    if (CombatGameMode::Exist()) ToggleToggle(CombatGameMode::bShowCarsHealth());
}

void UIToggleCarsUIButton::OnButtonClick() {
    if (!CombatGameMode::Exist()) return;
    CombatGameMode::I().ToggleCarsUI();
    ToggleToggle(CombatGameMode::bShowCarsHealth());
}

void UIToggleCarsUIButton::ToggleToggle(bool bOn) {
    ToggleImage->Tint = bOn ? EnableColor : DisableColor;
    if (OnIcon) OnIcon->SetEnabled(bOn);
    if (OffIcon) OffIcon->SetEnabled(!bOn);
    Tweens::MoveAnchored(ToggleImage->Owner(), {bOn ? KnobTravel : -KnobTravel, 0}, KnobSeconds);
}

}  // namespace Korvex
