/*
 * Ties the two buttons to their roulette: a press on stop disables the button only when
 * OnStopClick reports an advert, and OnFinishAds enables it again after a failure.
 */
#include "game/Combat/UI/UIRouletteButtons.h"

namespace Korvex {

void UIRouletteButton::OnCreateRoutine() {
    UIButtonClick::OnCreateRoutine();
    if (!UIRR) UIRR = Owner().GetInParents<UIRewardRoulette>();
    if (!UIRR) LogError("Unable to find UIRewardRoulette component!");
}

void UIRouletteStopButton::OnButtonClick() {
    if (UIRR && UIRR->OnStopClick()) MyButton->Interactable = false;
}

void UIRouletteNoThanksButton::OnButtonClick() {
    if (UIRR) UIRR->OnNoThanksClick();
}

}  // namespace Korvex
