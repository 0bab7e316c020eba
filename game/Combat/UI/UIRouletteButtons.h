#pragma once

#include "framework/UI/UIButtonClick.h"
#include "game/Combat/UI/UIRewardRoulette.h"

namespace Korvex {

/// A button of the roulette, which does nothing without one.
class UIRouletteButton : public UIButtonClick {
public:
    Ref<UIRewardRoulette> UIRR;  // unless it is set, found among the parents at creation

protected:
    void OnCreateRoutine() override;
};

class UIRouletteStopButton : public UIRouletteButton {
public:
    void OnButtonClick() override;
};

class UIRouletteNoThanksButton : public UIRouletteButton {
public:
    void OnButtonClick() override;
};

}  // namespace Korvex
