/*
 * Starts and ends the lobby's screens together and forwards requests to them. The trophy road and
 * the surprise cube switch through routines, which this component starts and so runs. Panels go
 * through `Spawn`, toasts through the `InfoPanels` queue, and both are filled in by a callback.
 * The loot boxes and the achievements take part only while `CGame` exists.
 */
#include "game/Lobby/UI/UILobby.h"

#include "game/Combat/UI/UIProgressSlider.h"
#include "game/Constructor/UI/UIConstructor.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/UI/UIAchievementPanel.h"
#include "game/Lobby/UI/UILootboxInfoPanel.h"
#include "game/Lobby/UI/UILootboxRewardPanel.h"
#include "game/Lobby/UI/UILootboxes.h"
#include "game/Lobby/UI/UISettingsPanel.h"
#include "game/SurpriseBox/UI/UISurpriseCube.h"
#include "game/TrophyRoad/UI/UITrophyRoad.h"
#include "game/TrophyRoad/UI/UITrophyRoadButton.h"

namespace Korvex {

void UILobby::BeginPlay() {
    if (CGame::Exist()) UILootB->BeginPlay(*CGame::I().LBCtr);
    // Puts the lobby into a known mode at the start, and raises the event once with false.
    ToggleConstructorMode(false);
    SurpriseCube->BeginPlay();
    TRoadButton->BeginPlay();
    Start(TrophyRoad->BeginPlay());
    if (CGame::Exist()) achievements->BeginPlay();
    ProgressSlider->Set(KorvexStatics::GetCombatEndData(true, true).LootBoxProgress, 1);
}

void UILobby::EndPlay() {
    if (CGame::Exist()) {
        UILootB->EndPlay();
        achievements->EndPlay();
    }
    SurpriseCube->EndPlay();
    TRoadButton->EndPlay();
}

void UILobby::ToggleConstructorMode(bool bOn) {
    for (UIShowHideElement* element : HideOnConstructorActive) {
        if (element) bOn ? element->Hide(false) : element->Show(false);
    }
    UIConstr->Toggle(bOn);
    // Raised last, so that listeners find the hidden elements and the builder already switched.
    EventOnToggleConstructionMode(bOn);
}

void UILobby::ToggleTrophyRoad(bool bShow) {
    Start(TrophyRoad->Toggle(bShow));
}

void UILobby::ToggleSurpriseBox(bool bShow) {
    Start(SurpriseCube->Toggle(bShow));
}

void UILobby::RefreshTrophyRoad() {
    TrophyRoad->RefreshProgress();
}

Object* UILobby::TrophyRoadButtonTransform() const {
    return &TRoadButton->RatingAmount->Owner();
}

void UILobby::OnSettingsClick() {
    SettingsPanel->Show();
}

void UILobby::ToggleAcievements(bool a_on) {
    achievements->Toggle(a_on);
}

void UILobby::ToggleLootboxInfoPanel(bool /*bShow*/, std::shared_ptr<FLootBox> Box, int Index) {
    // The panel arrives after this call has returned, so the callback holds its own share of the
    // box.
    Spawn(LBInfoPanelRef, [Box = std::move(Box), Index](Panel& panel) {
        panel.Owner().Require<UILootboxInfoPanel>().Show(Box, Index);
    });
}

void UILobby::ShowLootboxReward(const std::vector<Item>& Reward) {
    LBReward->Show(Reward);
}

void UILobby::ShowSureClearPanel() {
    Spawn(SureClearPanelRef, [](Panel& panel) { panel.Show(); });
}

void UILobby::ShowInfoPanel(InfoPanelType Type, int Seconds, std::string LocaledText) {
    // Captured by value, key included, so the callback does not depend on the arguments of this
    // call.
    InfoPanels.Show(*this, InfoPanelRef,
                    [=, key = std::move(LocaledText)](UIInfoPopUp& toast) { toast.Init(Type, Seconds, key); });
}

void UILobby::OnUpdate() {
    // Polled here on each update. The key decides the text, so neither the kind nor the -1 affects
    // the wording.
    if (Prefs().TakeSaveFailure()) ShowInfoPanel(InfoPanelType::ERROR, -1, "SID_CANNOT_SAVE");
}

void UILobby::Spawn(std::string_view Address, std::function<void(Panel&)> Callback) {
    SpawnPanel(*this, Address, &Owner(), std::move(Callback));
}

}  // namespace Korvex
