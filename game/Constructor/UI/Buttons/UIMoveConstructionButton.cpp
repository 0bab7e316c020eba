/*
 * Runs one shift button: a click has the model move the car, and each part put on or taken off
 * makes the button check again whether its way is free.
 */
#include "game/Constructor/UI/Buttons/UIMoveConstructionButton.h"

#include "game/Constructor/Constructor.h"
#include "game/Lobby/LobbyGameMode.h"

namespace Korvex {
namespace {

Constructor* FindModel() {
    return LobbyGameMode::Exist() ? LobbyGameMode::I().ConstructorController.Get() : nullptr;
}

}  // namespace

void UIMoveConstructionButton::OnCreateRoutine() {
    UIButtonClick::OnCreateRoutine();
    MyCanvasGroup = Owner().Require<CanvasGroup>();
}

void UIMoveConstructionButton::OnActivateRoutine() {
    UIButtonClick::OnActivateRoutine();
    // Kept until deactivation, which must unsubscribe from the same screen.
    UIC = Scenes::Find<UIConstructor>();
    ToggleSubsToEvents(true);
    RefreshState();
}

void UIMoveConstructionButton::OnDeactivateRoutine() {
    UIButtonClick::OnDeactivateRoutine();
    ToggleSubsToEvents(false);
}

void UIMoveConstructionButton::OnButtonClick() {
    if (Constructor* model = FindModel()) model->MoveAllParts(MoveDir);
    // Asks again once the shift is over, since the events during it saw the car half moved.
    RefreshState();
}

void UIMoveConstructionButton::RefreshState() {
    const Constructor* model = FindModel();
    if (!model) return;
    const bool bCanMove = model->CanMoveToDirection(MoveDir);
    MyCanvasGroup->Alpha = bCanMove ? 1 : BlockedAlpha;
    MyButton->SetEnabled(bCanMove);
}

void UIMoveConstructionButton::ToggleSubsToEvents(bool bSubs) {
    if (!UIC) return;
    const auto refresh = &UIMoveConstructionButton::UIC_Event_UISparePart_EquipedAndUnequiped;
    // Both are needed: a part put on can block the edge, and one taken off can free it.
    UIC->Event_UISparePart_Equiped.Toggle(bSubs, this, refresh);
    UIC->Event_UISparePart_UNEquiped.Toggle(bSubs, this, refresh);
}

}  // namespace Korvex
