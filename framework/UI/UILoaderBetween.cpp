#include "framework/UI/UILoaderBetween.h"

#include "engine/Core/Application.h"
#include "engine/Core/Time.h"
#include "engine/Render/Renderer.h"
#include "engine/Tween/Tween.h"
#include "platform/Device.h"
#include "platform/Display.h"

namespace NoxPlugin {
namespace {

constexpr float Unset = -1, DefaultSeconds = 0.5f;
constexpr float LongestWaitForPictures = 1;  // real seconds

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
        if (image) image->Tint.a = 1;
    }
    co_await WaitForPicturesBeneath();
    // A fade in that has begun meanwhile keeps the overlay on.
    if (!m_covering) {
        for (Image* image : LoaderBcgrImages) {
            if (image) Tweens::Fade(*image, 0, timeToShowHide);
        }
        if (CanvasGroup) Tweens::Fade(*CanvasGroup, 0, timeToShowHide);
    }

    co_await Seconds(timeToShowHide);
    // Deactivating would also end a fade in that has begun meanwhile, and the scene load that waits for it.
    if (!m_covering) Owner().SetActive(false);
    if (FinishCallback) FinishCallback();
}

Routine UILoaderBetween::WaitForPicturesBeneath() {
    // A new scene has asked for its pictures, and they are decoded in the background. Where pictures are loaded as
    // they are drawn, or frames are not drawn one after another, there is nothing to wait for.
    if (!GetDevice().GetDisplay().LoadsAhead()) co_return;
    Engine::Renderer& drawing = Engine::Renderer::Get();
    const std::uint64_t before = drawing.FramesDrawn();
    float waited = 0;
    do {
        co_await NextFrame();
        waited += Engine::Time::UnscaledDelta();
    } while (drawing.FramesDrawn() > before && !drawing.PicturesReady() && waited < LongestWaitForPictures);
}

Routine UILoaderBetween::ShowHideOverlayRoutine(Callback ActionBetween) {
    co_await ShowRoutine(std::move(ActionBetween));
    co_await HideRoutine(nullptr);
}

}  // namespace NoxPlugin
