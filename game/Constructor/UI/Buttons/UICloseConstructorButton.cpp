/*
 * Switches construction mode off through the lobby, if there is one, upon a click.
 */
#include "game/Constructor/UI/Buttons/UICloseConstructorButton.h"

#include "game/Lobby/LobbyGameMode.h"

namespace Korvex {

void UICloseConstructorButton::OnButtonClick() {
    if (LobbyGameMode::Exist()) LobbyGameMode::I().ToggleConstructionMode(false);
}

}  // namespace Korvex
