#pragma once

#include "engine/Core/Callback.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "framework/General/AProgress.h"
#include "game/Lobby/UI/UIItemView.h"

namespace Korvex {

/// One level of the trophy road: its reward, and the stretch from the rating that it requires to the next level's.
class UITrophyRoadSection : public Component {
public:
    enum class ERewardState { DEFAULT, CAN_CLAIM, CLAIMED };

    Ref<Slider> MySlider;
    Ref<Object> LockIndication, ClaimIndication, Checkmark;  // one for each state
    Ref<UIItemView> RewardView;
    Ref<Image> MyRewardImage;            // the view's picture
    Vec2 ImageScaleActiveClaimed{1, 1};  // its scale before the claim, and after
    Ref<Button> MyButton;
    Ref<Text> RequiredXPAmount;

    /// The callback hears the level of a section that is tapped, whatever its state.
    void BeginPlay(Maybe<Item> RewardItem, Callback<int> ClaimRewardCallback);
    void EndPlay() {}

    void Refresh(int Index, const AProgress& Progress);
    ERewardState GetRewardState(const AProgress& Progress) const;
    /// Where the slider's value stands, in world space.
    Vec2 GetSliderValuePosition() const;
    void OnClick();

private:
    void InitReward(const Item& Reward);
    void RefreshSlider(const AProgress& Progress);
    void RefreshReward(ERewardState State);

    int MyLevel = 0;
    Callback<int> ClickCallback;
};

}  // namespace Korvex
