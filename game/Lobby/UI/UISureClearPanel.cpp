/*
 * Wires the two buttons of a confirmation popup: yes has the builder clear its construction and
 * then closes, no only closes.
 */
#include "game/Lobby/UI/UISureClearPanel.h"

#include "game/Constructor/Constructor.h"
#include "game/Lobby/LobbyGameMode.h"

namespace Korvex {

void UISureClearPanel::OnCreate() {
    YesButton->Clicked.Subscribe(this, &UISureClearPanel::OnYesClick);
    NoButton->Clicked.Subscribe(this, &UISureClearPanel::Close);
}

void UISureClearPanel::OnYesClick() {
    if (LobbyGameMode::Exist()) LobbyGameMode::I().ConstructorController->ClearConstr();
    Close();
}

}  // namespace Korvex
