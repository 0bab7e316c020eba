#pragma once

#include "framework/General/FLootBox.h"
#include "framework/UI/Panels/InfoPanelType.h"
#include "framework/UI/Panels/ToastQueue.h"
#include "framework/UI/UIShowHideElement.h"
#include "game/Lobby/UI/UIInfoPopUp.h"

namespace Korvex {

class UIAchievementPanel;
class UIConstructor;
class UILootboxes;
class UILootboxRewardPanel;
class UIProgressSlider;
class UISettingsPanel;
class UISurpriseCube;
class UITrophyRoad;
class UITrophyRoadButton;

/// The hub of the lobby's canvas: holds every screen, switches between the lobby and the builder, and opens pop-ups
/// and toasts.
class UILobby : public Component {
public:
    using OnToggleConstructionMode = Event<bool>;

    /// Raised after every switch; true for the builder.
    OnToggleConstructionMode EventOnToggleConstructionMode;

    Ref<UIConstructor> UIConstr;
    Ref<UILootboxes> UILootB;
    Ref<UITrophyRoadButton> TRoadButton;
    std::vector<Ref<UIShowHideElement>> HideOnConstructorActive;
    Ref<UILootboxRewardPanel> LBReward;
    Ref<UISettingsPanel> SettingsPanel;
    Ref<UIProgressSlider> ProgressSlider;
    Ref<UISurpriseCube> SurpriseCube;
    Ref<UITrophyRoad> TrophyRoad;
    Ref<UIAchievementPanel> achievements;
    std::string LBInfoPanelRef, SureClearPanelRef, InfoPanelRef;  // addresses

    void BeginPlay();
    void EndPlay();

    void ToggleConstructorMode(bool bOn);
    void ToggleTrophyRoad(bool bShow);
    void ToggleSurpriseBox(bool bShow);
    void ToggleAcievements(bool a_on);
    void RefreshTrophyRoad();
    void OnSettingsClick();

    /// Opens a new panel for the box in slot `Index`, whatever `bShow` says.
    void ToggleLootboxInfoPanel(bool bShow, std::shared_ptr<FLootBox> Box, int Index);
    void ShowLootboxReward(const std::vector<Item>& Reward);
    void ShowSureClearPanel();
    /// A toast; see `UIInfoPopUp::Init`.
    void ShowInfoPanel(InfoPanelType Type, int Seconds = -1, std::string LocaledText = {});
    /// Makes a panel on the canvas, and hands it over later in the frame.
    void Spawn(std::string_view Address, std::function<void(Panel&)> Callback);

    /// Where the rating flies to.
    Object* TrophyRoadButtonTransform() const;

    /// Tells the player, once, that the game can't be saved.
    void OnUpdate() override;

private:
    ToastQueue<UIInfoPopUp> InfoPanels;
};

}  // namespace Korvex
