/*
 * Subscribes to the loot-box controller and passes every store update on to the slot widgets. A
 * widget's place in `UIBoxesList` is its slot index, and it comes back with the tap as
 * `BoxSlotIndex`.
 */
#include "game/Lobby/UI/UILootboxes.h"

#include "game/General/CGame.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UILobby.h"
#include "game/Lobby/UI/UILootbox.h"

namespace Korvex {

void UILootboxes::OnCreate() {
    ShowHide = Owner().Get<UIShowHideElement>();
}

void UILootboxes::BeginPlay(LootBoxController& MyController) {
    LBController = MyController;
    LBController->EventOnUpdate.Subscribe(this, &UILootboxes::LBController_EventOnUpdate);
    InitBoxesUI();
}

void UILootboxes::EndPlay() {
    // The controller is unset if `BeginPlay` never ran.
    if (LBController) LBController->EventOnUpdate.Unsubscribe(this);
}

void UILootboxes::InitBoxesUI() {
    const std::vector<UILootbox*> widgets = Owner().GetAllInChildren<UILootbox>();
    if (widgets.empty()) return LogError("Boxes UI -> Went wrong!");

    UIBoxesList.assign(widgets.begin(), widgets.end());
    for (UILootbox* widget : widgets) widget->BeginPlay(OnBoxClickCallback);
    // Draws the current boxes now, without waiting for the controller's next update.
    LBController_EventOnUpdate(LBController->PlayerBoxes);
}

void UILootboxes::LBController_EventOnUpdate(const FLootBoxStore& Store) {
    // Slots and widgets may differ in number; the surplus of either is left alone, so four slots
    // on three widgets fill three.
    const int count = int(std::min(Store.Slots.size(), UIBoxesList.size()));
    for (int slot = 0; slot < count; ++slot) {
        if (UIBoxesList[slot]) UIBoxesList[slot]->Refresh(Store.Slots[slot], slot);
    }
}

void UILootboxes::OnBoxClickCallback(UILootbox& Widget) {
    if (!Widget.BoxData) return;
    if (Widget.BoxData->State != FLootBox::EState::READY_TO_OPEN) {
        LobbyGameMode::I().UI->ToggleLootboxInfoPanel(true, Widget.BoxData, Widget.BoxSlotIndex);
    } else if (CGame::Exist()) {
        CGame::I().LBCtr->OpenSlot(Widget.BoxSlotIndex);
    }
}

}  // namespace Korvex
