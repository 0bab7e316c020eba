#pragma once

#include "engine/UI/Slider.h"
#include "framework/General/Item.h"
#include "game/Prelude.h"

namespace Korvex {

/// The road of fights that leads to the roulette, on the end screen and in the lobby.
class UIProgressSlider : public Component {
public:
    using OnProgressAnimComplete = Event<>;

    OnProgressAnimComplete EventOnProgressAnimComplete;
    float LastElementScaleCoef = 1.25f;
    Ref<Slider> RewardRoadSlider;
    Template ProgressDotTemplate;  // carries a `UIProgressDot`

    /// Lays out the dots, and runs the bar over the last of `Amount` steps out of `MaxAmount`. Call it once: the dots
    /// of an earlier call stay.
    void Set(const Item& progress, float animTime);

private:
    void InitRoadRewardIcons(const Item& progress);
};

}  // namespace Korvex
