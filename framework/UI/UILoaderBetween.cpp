#include "framework/UI/UILoaderBetween.h"

#include "engine/Tween/Tween.h"

namespace NoxPlugin {
namespace {

constexpr float Unset = -1, DefaultSeconds = 0.5f;

}  // namespace

void UILoaderBetween::OnCreate() {
    Owner().SetAsLastSibling();
}

void UILoaderBetween::Show(Callback FinishCallback, bool bHint) {
    Activate(bHint);
    Start(ShowRoutine(std::move(FinishCallback)));
}

void UILoaderBetween::Hide(Callback FinishCallback, bool bHint) {
    Activate(bHint);
    Start(HideRoutine(std::move(FinishCallback)));
}

void UILoaderBetween::ShowHideOverlay(Callback ActionBetween, bool bHint) {
    Activate(bHint);
    Start(ShowHideOverlayRoutine(std::move(ActionBetween)));
}

void UILoaderBetween::EnableFakeText() {
    if (UIWaitForPlayersText) UIWaitForPlayersText->SetActive(true);
}

void UILoaderBetween::SetTimeToShowHide() {
    if (timeToShowHide == Unset) timeToShowHide = DefaultSeconds;
}

void UILoaderBetween::Activate(bool bHint) {
    if (NormalObject) NormalObject->SetActive(!bHint);
    if (HintObject) HintObject->SetActive(bHint);
    Owner().SetActive(true);
}

Routine UILoaderBetween::ShowRoutine(Callback FinishCallback) {
    SetTimeToShowHide();
    m_covering = true;
    for (Image* image : LoaderBcgrImages) {
        if (!image || !image->Owner().ActiveSelf()) continue;
        image->Tint.a = 0;
        Owner().SetAsLastSibling();
        Tweens::Fade(*image, 1, timeToShowHide);
    }
    if (CanvasGroup) Tweens::Fade(*CanvasGroup, 1, timeToShowHide);

    co_await Seconds(timeToShowHide);
    if (FinishCallback) FinishCallback();
}

Routine UILoaderBetween::HideRoutine(Callback FinishCallback) {
    SetTimeToShowHide();
    m_covering = false;
    for (Image* image : LoaderBcgrImages) {
        if (!image) continue;
        image->Tint.a = 1;
        Tweens::Fade(*image, 0, timeToShowHide);
    }
    if (CanvasGroup) Tweens::Fade(*CanvasGroup, 0, timeToShowHide);

    co_await Seconds(timeToShowHide);
    // Deactivating would also end a fade in that has begun meanwhile, and the scene load that waits for it.
    if (!m_covering) Owner().SetActive(false);
    if (FinishCallback) FinishCallback();
}

Routine UILoaderBetween::ShowHideOverlayRoutine(Callback ActionBetween) {
    co_await ShowRoutine(std::move(ActionBetween));
    co_await HideRoutine(nullptr);
}

}  // namespace NoxPlugin
