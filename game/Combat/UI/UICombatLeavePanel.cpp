/*
 * Asks for a final answer on leaving: the exit button reports it to the game mode, and the stay
 * button lifts the pause. Both close the panel.
 */
#include "game/Combat/UI/UICombatLeavePanel.h"

#include "game/Combat/CombatGameMode.h"

namespace Korvex {

void UICombatLeavePanel::OnCreate() {
    ExitButton->Clicked.Subscribe(this, &UICombatLeavePanel::OnExitClick);
    StayButton->Clicked.Subscribe(this, &UICombatLeavePanel::OnStayClick);
}

void UICombatLeavePanel::Show() {
    // The object's active flag is what IsShown reports, so Show and Hide must both set it.
    Owner().SetActive(true);
    ShowHide->Show(false);
}

void UICombatLeavePanel::Hide() {
    ShowHide->Hide(false);
    Owner().SetActive(false);
}

void UICombatLeavePanel::OnExitClick() {
    if (CombatGameMode::Exist()) CombatGameMode::I().OnCombatLeave();
    Hide();
}

void UICombatLeavePanel::OnStayClick() {
    // The panel goes before the match runs on, so that it isn't up during play.
    Hide();
    if (CombatGameMode::Exist()) CombatGameMode::I().ToggleCombatPause(false);
}

}  // namespace Korvex
