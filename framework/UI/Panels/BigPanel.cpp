/*
 * Opening and closing each start a fade whose completion calls the finishing step, and that step
 * ends the state kept by `Panel`. Input is on only from the end of the fade-in to the start of a
 * close.
 */
#include "framework/UI/Panels/BigPanel.h"

#include "engine/Tween/Tween.h"

namespace NoxPlugin {
namespace {

constexpr float FadeSeconds = 0.4f;

}  // namespace

void BigPanel::OnStart() {
    if (CloseButton) CloseButton->Clicked.Subscribe(this, &BigPanel::Close);
}

void BigPanel::OnShowStart() {
    Owner().SetActive(true);
    CGroup->BlocksPointer = false;
    CGroup->Alpha = 0;
    Tweens::Fade(*CGroup, 1, FadeSeconds).OnComplete(this, [this] { OnShowFinish(); });
}

void BigPanel::OnShowFinish() {
    CGroup->BlocksPointer = true;
    Panel::OnShowFinish();
}

void BigPanel::OnCloseStart() {
    CGroup->BlocksPointer = false;
    Tweens::Fade(*CGroup, 0, FadeSeconds).OnComplete(this, [this] { OnCloseFinish(); });
    // The callback hears of the close with the fade already under way.
    Panel::OnCloseStart();
}

}  // namespace NoxPlugin
