#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/UI/UIShowHideElement.h"
#include "game/Combat/UI/UIProgressSlider.h"
#include "game/Data/CombatEndData.h"

namespace Korvex {

/// The screen after a decided match: the result, the box that it earned, and the road to the roulette. Then come the
/// roulette, if the road is complete, the OK button, and the offer to open the box at once.
class UICombatEnd : public Component {
public:
    Ref<Button> OKButton;  // its object has a `UIShowHideElement`
    Color WinTitleColor, LoseTitleColor;
    std::vector<Ref<Object>> m_winLoseTitles;  // of a victory and of a defeat, each with an `Animator`
    Ref<Text> ResultLabel, WastedLabel;
    Ref<Image> LootBoxShadowImage, LootBoxFillImage;
    Ref<UIProgressSlider> PSlider;
    std::vector<Ref<UIShowHideElement>> ShowHideEl;
    std::string FullSlotsPanelRef;  // the address of a `UILootboxesFullPanel`

    // The pace, in seconds of game time, and the scales of the screen's animations.
    float RoadSeconds = 1;  // for the road and the box's fill
    float Beat = 0.5f;      // every other animation and pause
    float BoxPunch = 0.25f;
    float WastedStartScale = 2;  // of the caption of a lost box, which shrinks to 1

    void Show(const CombatEndData& data);
    /// Shows that box's picture.
    void UpdateCombatReward(const Item& reward) { InitLootboxSprite(reward.UID); }

    void OnOKClick();
    /// The offer has been answered; `bSuccess` when the box was opened.
    void OnClosedPanel(bool bSuccess);
    /// The box that was won takes the place of the one that was earned; none loses it.
    void RouletteCTR_EventOnRouletteStop(const std::optional<Item>& newRewardItem);

private:
    void TitleTextInit(bool bWin);
    Task EnableAnimatorTask(float delay, bool bWin);
    void InitLootboxSprite(std::string_view uid);
    Tween PunchLootbox();
    void SetProgressVisuals(const Item& progress);
    void PSlider_EventOnProgressAnimComplete();
    void ButtonOrRoulette();
    void ShowButton();
    Routine ShowOpenForAdPanel(std::string boxUID);
    void WastedVisualRoutine();
    void ShowWasted();

    bool bShowRoulette = false;
    bool bHasSlotsAvailable = true;  // when the screen opened
};

}  // namespace Korvex
