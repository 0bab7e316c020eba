#include "game/Lobby/UI/UIDebugButtons.h"

#include "framework/Utils/ExtensionMethods.h"
#include "game/General/CGame.h"
#include "game/Lobby/LobbyGameMode.h"

namespace Korvex {

void UISaveCarToBPsConfigButton::OnStart() {
    if (LobbyGameMode::Exist()) Owner().SetActive(!CGame::Exist() && LobbyGameMode::I().bAdminConstructorMode);
}

void UISaveCarToBPsConfigButton::OnButtonClick() {
    if (LobbyGameMode::Exist()) LobbyGameMode::I().AddCarToTheBP(CarNameInputField->Value);
}

void UILobbyDebugAddRewardButtom::OnActivateRoutine() {
    UIButtonClick::OnActivateRoutine();
    ExtensionMethods::CustomDestroy(&Owner());
}

void UILobbyDebugAddRewardButtom::OnButtonClick() {
    if (CGame::Exist()) CGame::I().AddReward(AddMe);
}

}  // namespace Korvex
