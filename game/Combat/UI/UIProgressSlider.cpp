/*
 * Builds the road and animates its bar. Set first spawns one dot for each fight through
 * InitRoadRewardIcons, then tweens the slider from the step before the current one up to the
 * current one, and raises the event when that ends.
 */
#include "game/Combat/UI/UIProgressSlider.h"

#include "engine/Tween/Tween.h"
#include "game/Combat/UI/UIProgressDot.h"
#include "game/Configs/Configs.h"

namespace Korvex {

void UIProgressSlider::Set(const Item& progress, float animTime) {
    InitRoadRewardIcons(progress);

    // At least 1, so that a MaxAmount of 0 can't divide by zero.
    const float steps = float(std::max(progress.MaxAmount, 1));
    RewardRoadSlider->SetValue(float(progress.Amount - 1) / steps);
    Tweens::Value(*RewardRoadSlider, float(progress.Amount) / steps, animTime).OnComplete(this, [this] {
        EventOnProgressAnimComplete();
    });
}

void UIProgressSlider::InitRoadRewardIcons(const Item& progress) {
    if (!Configs::Exist()) return;
    const CombatRewardConfig& rewards = Configs::I().CombatRewards;
    const int count = rewards.CombatsTillRolette;
    Object& road = RewardRoadSlider->Owner();
    const float width = road.Size().x;

    for (int step = 1; step <= count; ++step) {
        const bool bLast = step == count;
        Object& object = Object::Instantiate(ProgressDotTemplate, &road);
        // With a road 500 wide, five steps and dots 40 wide, x runs from -170 to 230, so the right
        // edge of a centred last dot meets the road's end at 250.
        object.SetLocalPosition({width / float(count) * float(step) - (width + object.Size().x) / 2, 0});
        if (bLast) object.SetLocalScale(object.LocalScale() * LastElementScaleCoef);

        auto& dot = object.Require<UIProgressDot>();
        dot.LoadLootboxSprite((bLast ? rewards.RouletteDefaultLootBoxReward : rewards.DefaultLootBoxReward).UID);
        if (step < progress.Amount) {
            dot.SetDone();
        } else if (step == progress.Amount) {
            dot.SetJustCollected();
        } else {
            dot.SetNotDone();
        }
    }
}

}  // namespace Korvex
