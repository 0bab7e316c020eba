#pragma once

#include "engine/Core/Callback.h"
#include "engine/UI/Button.h"
#include "framework/UI/UIShowHideElement.h"
#include "game/Combat/UI/UIRouletteSector.h"

namespace Korvex {

/// A half-circle of boxes under a swinging pointer. Stopping it costs an advert, and wins the box under the pointer;
/// declining wins nothing. One showing gives one result.
class UIRewardRoulette : public Component {
public:
    using OnRouletteStop = Callback<const std::optional<Item>&>;

    Ref<UIShowHideElement> ShowHideHere;
    Ref<Object> PossibleRewardsParent;
    Ref<Image> RoulettePointer;
    int PointerRange = 180;
    int CurrentRoulettePos = 0;  // from 0, over the first sector, to the range
    float PointerSpeed = 1;      // radians a second of the sine that swings it
    float ElapsedTime = 0;
    float LoseItAppearDelay = 2;  // seconds
    bool bRunning = false;        // the pointer swings
    Template RSectorTemplate;     // carries a `UIRouletteSector`
    std::vector<Ref<UIRouletteSector>> Sectors;
    Ref<Button> StopButton, LoseButton;

    float LoseGrowSeconds = 0.25f;
    float OuterScale = 0.75f, OuterDistance = 3;  // of the sector that many places from the middle
    float RevealSeconds = 2, PickShare = 0.75f;   // of the reveal, the picked sector's animation

    void Show(OnRouletteStop callback);
    void Hide();

    /// True when an advert is showing. Without the game root it stops with none.
    bool OnStopClick();
    /// After a failure the pointer swings on.
    void OnFinishAds(bool bSuccess);
    void OnNoThanksClick();

    /// The box nearest to the pointer, and its sector; none and -1 when there are no boxes.
    std::optional<Item> GetRewardItem(int& rewardIndex) const;

private:
    void OnUpdate() override;
    void InitRewardsVisual();
    Routine RewardRoutine(float animDuration);
    void Report(const std::optional<Item>& result);

    OnRouletteStop CallMeBack;
    bool m_undecided = false;  // from the showing until the advert is watched or the player declines
};

}  // namespace Korvex
