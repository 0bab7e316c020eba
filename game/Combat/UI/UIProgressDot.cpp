/*
 * Puts a dot into one of three looks: ticked, unticked, or filling up and then ticked.
 * SetJustCollected chains two delayed tweens and ends in SetDone, so an animated dot finishes with
 * the same fill and punch as one done from the start.
 */
#include "game/Combat/UI/UIProgressDot.h"

#include "engine/Tween/Tween.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

void UIProgressDot::LoadLootboxSprite(std::string_view uid) {
    KorvexStatics::LoadLootBoxImage(*RectImage, uid);
}

void UIProgressDot::SetDone() {
    RectImage->FillAmount = 1;
    Tweens::PunchScale(CheckMark->SetActive(true), CheckPunch, CheckSeconds, 1);
}

void UIProgressDot::SetNotDone() {
    CheckMark->SetActive(false);
}

void UIProgressDot::SetJustCollected() {
    RectImage->FillAmount = 0;
    Tweens::Fill(*RectImage, 1, Duration).Delay(Delay);
    Tweens::Scale(CheckMark->SetLocalScale(0), 1, Duration)
        .Delay(Delay + Duration)
        .Eased(Ease::OutBack)
        .OnComplete(this, [this] { SetDone(); });
}

}  // namespace Korvex
