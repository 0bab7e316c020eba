/*
 * One stored flag, set when a part is equipped, and the state of the builder together decide which
 * hint shows. `BeginPlay` either subscribes to the lobby's events and shows the first hint, or
 * destroys the hints and this component. After that the two event handlers do all the work.
 */
#include "game/Lobby/LobbyTutorialController.h"

#include "framework/General/Persistence.h"
#include "game/Constructor/Constructor.h"
#include "game/Data/Constants.h"
#include "game/General/CGame.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UILobby.h"

namespace Korvex {

void LobbyTutorialController::BeginPlay() {
    if (!NeedToEnableLobbyTutorial()) {
        CleanUpTutorialObjects();
        return;
    }
    SubsToLobbyEvents(true);
    TapToEditCarHint->SetActive(true);
}

bool LobbyTutorialController::NeedToEnableLobbyTutorial() {
    return !IsEquipStepDone() && CGame::Exist() && LobbyGameMode::Exist() &&
           CGame::GetStat(Constants::UserStats::TotalCombats) <= 0;
}

bool LobbyTutorialController::IsEquipStepDone() {
    // With nothing stored the default of 0 is read, which means not done.
    return Persistence::GetEncrypted(EQUIP_STEP_KEY, 0) != 0;
}

void LobbyTutorialController::OnDestroy() {
    SubsToLobbyEvents(false);
}

void LobbyTutorialController::CleanUpTutorialObjects() {
    if (TapToEditCarHint) TapToEditCarHint->Destroy();
    // This reference is to a component, so its owner is destroyed; the other two refer to objects
    // directly.
    if (EuipPartHintFinger) EuipPartHintFinger->Owner().Destroy();
    if (PlayButtonHintFinger) PlayButtonHintFinger->Destroy();
    Remove();
}

void LobbyTutorialController::SubsToLobbyEvents(bool bSubs) {
    // `OnDestroy` comes through here too, and the lobby may be gone by then.
    if (!LobbyGameMode::Exist()) return;
    const LobbyGameMode& lobby = LobbyGameMode::I();
    if (Constructor* builder = lobby.ConstructorController) {
        builder->EventOnSparePartEquiped.Toggle(bSubs, this, &LobbyTutorialController::OnSparePartEquiped);
    }
    lobby.UI->EventOnToggleConstructionMode.Toggle(bSubs, this, &LobbyTutorialController::OnToggleConstructionMode);
}

void LobbyTutorialController::OnToggleConstructionMode(bool bOn) {
    // Before the step is done, a closed builder shows the hint on the car and an open one the
    // dragging finger. Once it is done, a closed builder shows the hint on the play button and an
    // open one shows nothing.
    const bool done = IsEquipStepDone();
    TapToEditCarHint->SetActive(!bOn && !done);
    PlayButtonHintFinger->SetActive(!bOn && done);
    EuipPartHintFinger->Owner().SetActive(bOn && !done);
    if (bOn && !done) EuipPartHintFinger->BeginPlay(TutData);
}

void LobbyTutorialController::OnSparePartEquiped(const std::shared_ptr<FSparePart>&) {
    if (EuipPartHintFinger) EuipPartHintFinger->EndDraggableHint();
    // Only the flag changes here. The hint on the play button appears when the builder is next
    // closed and the flag is read again.
    Persistence::SaveEncrypted(EQUIP_STEP_KEY, 1);
}

}  // namespace Korvex
