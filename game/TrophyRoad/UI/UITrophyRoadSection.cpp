/*
 * Draws one level of the trophy road: its stretch of the slider, its reward, and whether that is
 * locked, ready or claimed. BeginPlay sets the reward and the callback; Refresh stores the level
 * and redraws from the progress, so it has to run before a click can report the right level.
 */
#include "game/TrophyRoad/UI/UITrophyRoadSection.h"

#include "framework/General/Locale.h"
#include "framework/Utils/ExtensionMethods.h"

namespace Korvex {

void UITrophyRoadSection::BeginPlay(Maybe<Item> RewardItem, Callback<int> ClaimRewardCallback) {
    ClickCallback = std::move(ClaimRewardCallback);
    MyButton->Clicked.Toggle(true, this, &UITrophyRoadSection::OnClick);
    RefreshReward(ERewardState::DEFAULT);
    MyButton->Owner().SetActive(bool(RewardItem));
    if (RewardItem) InitReward(*RewardItem);
}

void UITrophyRoadSection::InitReward(const Item& Reward) {
    RewardView->BeginPlay(Reward, false);
    if (ExtensionMethods::IsLootBox(Reward)) RewardView->RarityLabel->Value = Locale::GetText("SID_LB_" + Reward.UID);
}

void UITrophyRoadSection::Refresh(int Index, const AProgress& Progress) {
    MyLevel = Index;
    RefreshSlider(Progress);
    RefreshReward(GetRewardState(Progress));
}

void UITrophyRoadSection::RefreshSlider(const AProgress& Progress) {
    const auto [from, to] = Progress.Config->GetExpValesForLevel(MyLevel).value_or(std::pair(0, 0));
    // With a rating of 150 in a current level from 100 to 200, this section shows 150, lower
    // levels are full and higher ones are empty. A level without a range gets 0 for both ends.
    const int reached = MyLevel == Progress.CurrentLevel  ? Progress.CurrentAmount
                        : MyLevel < Progress.CurrentLevel ? to
                                                          : from;
    MySlider->MinValue = float(from);
    MySlider->MaxValue = float(to);
    MySlider->SetValue(float(reached));
    RequiredXPAmount->Value = std::to_string(from);
}

UITrophyRoadSection::ERewardState UITrophyRoadSection::GetRewardState(const AProgress& Progress) const {
    if (Progress.CurrentLevel < MyLevel) return ERewardState::DEFAULT;
    // With level 2 claimed and level 4 reached, levels up to 2 are claimed, 3 and 4 can be
    // claimed, and 5 onwards stay locked.
    return Progress.ClaimedReward < MyLevel ? ERewardState::CAN_CLAIM : ERewardState::CLAIMED;
}

void UITrophyRoadSection::RefreshReward(ERewardState State) {
    const bool claimed = State == ERewardState::CLAIMED;
    LockIndication->SetActive(State == ERewardState::DEFAULT);
    ClaimIndication->SetActive(State == ERewardState::CAN_CLAIM);
    Checkmark->SetActive(claimed);
    // The vector holds two uniform scales: x before the claim and y after it.
    MyRewardImage->Owner().SetLocalScale(claimed ? ImageScaleActiveClaimed.y : ImageScaleActiveClaimed.x);
}

Vec2 UITrophyRoadSection::GetSliderValuePosition() const {
    // Turns the slider's share into an offset from the middle of the section: a share of 0.75 on a
    // width of 200 gives 0.25 * 200 = 50.
    return Owner().WorldPose().ToWorld({(MySlider->Share() - 0.5f) * Owner().Size().x, 0});
}

void UITrophyRoadSection::OnClick() {
    if (ClickCallback) ClickCallback(MyLevel);
}

}  // namespace Korvex
