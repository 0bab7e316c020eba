/*
 * Has the lobby's screen ask first when the button is clicked; it clears nothing itself.
 */
#include "game/Constructor/UI/Buttons/UIClearConstructionButton.h"

#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UILobby.h"

namespace Korvex {

void UIClearConstructionButton::OnButtonClick() {
    if (LobbyGameMode::Exist()) LobbyGameMode::I().UI->ShowSureClearPanel();
}

}  // namespace Korvex
