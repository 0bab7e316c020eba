/*
 * Locks or unlocks the forge's button by the number of fights, and opens or closes the forge
 * through the lobby. Activation decides bEnabled, and both the look and the click follow it until
 * the next activation.
 */
#include "game/SurpriseBox/UI/UISurpriseCubeButton.h"

#include "game/General/CGame.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UILobby.h"

namespace Korvex {

void UISurpriseCubeButton::OnActivateRoutine() {
    UIButtonClick::OnActivateRoutine();
    const int combats = CGame::GetStat(Constants::UserStats::TotalCombats);
    bEnabled = CGame::Exist() && combats >= CombatsRequired;
    Owner().Require<Image>().Tint = bEnabled ? EnabledColor : DisabledColor;
    UpdateProgress(combats);
}

void UISurpriseCubeButton::UpdateProgress(int TotalCombats) {
    ForgeImage->SetActive(bEnabled);
    ProgressParent->SetActive(!bEnabled);
    if (bEnabled) return;
    // With 15 fights required and 6 fought, the bar fills to 6 / 15 = 0.4. The max prevents a
    // division by zero if CombatsRequired is 0 and the button is locked for want of a game root.
    ProgressBar->FillAmount = float(TotalCombats) / float(std::max(CombatsRequired, 1));
    ProgressText->Value = fmt::format("{}/{}", TotalCombats, CombatsRequired);
}

void UISurpriseCubeButton::OnButtonClick() {
    if (!LobbyGameMode::Exist()) return;
    UILobby& lobby = *LobbyGameMode::I().UI;
    if (bEnabled) {
        lobby.ToggleSurpriseBox(true);
    } else {
        lobby.ShowInfoPanel(InfoPanelType::COMING_SOON, -1, "SID_PLAY_MORE_COMBATS");
    }
}

void UISurpriseCubeCloseButton::OnButtonClick() {
    if (LobbyGameMode::Exist()) LobbyGameMode::I().UI->ToggleSurpriseBox(false);
}

}  // namespace Korvex
