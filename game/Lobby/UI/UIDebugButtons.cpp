#include "game/Lobby/UI/UIDebugButtons.h"

#include "framework/Utils/ExtensionMethods.h"
#include "game/General/CGame.h"
#include "game/Lobby/LobbyGameMode.h"

namespace Korvex {

void UISaveCarToBPsConfigButton::OnStart() {
    // Outside a lobby of its own in admin mode it has nothing to save.
    Owner().SetActive(LobbyGameMode::Exist() && !CGame::Exist() && LobbyGameMode::I().bAdminConstructorMode);
}

void UISaveCarToBPsConfigButton::OnButtonClick() {
    if (LobbyGameMode::Exist() && CarNameInputField) LobbyGameMode::I().AddCarToTheBP(CarNameInputField->Value);
}

void UILobbyDebugAddRewardButtom::OnActivateRoutine() {
    UIButtonClick::OnActivateRoutine();
    ExtensionMethods::CustomDestroy(&Owner());
}

void UILobbyDebugAddRewardButtom::OnButtonClick() {
    if (CGame::Exist()) CGame::I().AddReward(AddMe);
}

}  // namespace Korvex
