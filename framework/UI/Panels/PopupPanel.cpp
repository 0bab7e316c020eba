/*
 * The show finishes with the punch, or after a delay if there is no `ScalableRect`; the close
 * finishes with the background's fade, or with a routine of the same length if there is no
 * `Background`. Finishing a close reports to the base and then destroys or deactivates the object.
 */
#include "framework/UI/Panels/PopupPanel.h"

#include "engine/Tween/Tween.h"
#include "framework/ObjectPool/PoolExtensionMethods.h"

namespace NoxPlugin {
namespace {

constexpr float FadeInSeconds = 0.3f, OpenSeconds = 0.5f;
constexpr float ShrinkSeconds = 0.4f, CloseSeconds = 0.6f;
constexpr float Punch = 0.2f;
constexpr int PunchVibrato = 3;

}  // namespace

void PopupPanel::OnStart() {
    if (CloseButton) CloseButton->Clicked.Subscribe(this, &PopupPanel::Close);
}

void PopupPanel::OnDestroy() {
    // These tweens run on the pieces, and some of them call back into this panel when they
    // complete.
    if (ScalableRect) Tweens::Kill(ScalableRect);
    if (Background) Tweens::Kill(Background);
}

void PopupPanel::OnShowStart() {
    Owner().SetActive(true);
    if (InnerCGroup) InnerCGroup->BlocksPointer = false;
    if (Background) {
        Background->Tint.a = 0;
        Tweens::Fade(*Background, BackgroundAlpha, FadeInSeconds).Unscaled();
    }

    const auto finish = [this] { OnShowFinish(); };
    if (ScalableRect) {
        // A close leaves the scale at 0, so a panel that is shown again needs its full size back
        // before the punch.
        ScalableRect->SetLocalScale(1);
        Tweens::PunchScale(*ScalableRect, Punch, OpenSeconds, PunchVibrato).Unscaled().OnComplete(this, finish);
    } else {
        CallAfter(OpenSeconds, finish);
    }
}

void PopupPanel::OnShowFinish() {
    if (InnerCGroup) InnerCGroup->BlocksPointer = true;
    Panel::OnShowFinish();
}

void PopupPanel::OnCloseStart() {
    if (InnerCGroup) InnerCGroup->BlocksPointer = false;
    if (ScalableRect) {
        // Keeps an older tween from writing the same scale as the shrinking.
        Tweens::Kill(ScalableRect);
        Tweens::Scale(*ScalableRect, 0.f, ShrinkSeconds).Eased(Ease::InBack).Unscaled();
    }
    // Either way the close takes 0.6 s, 0.2 s more than the shrinking, so the content is gone
    // before the object is.
    if (Background) {
        Tweens::Fade(*Background, 0, CloseSeconds).Unscaled().OnComplete(this, [this] { OnCloseFinish(); });
    } else {
        Start(FinishCloseLater());
    }
    Panel::OnCloseStart();
}

Task PopupPanel::FinishCloseLater() {
    co_await UnscaledSeconds(CloseSeconds);
    OnCloseFinish();
}

void PopupPanel::OnCloseFinish() {
    // Comes first, so that the callback receives the panel before it is destroyed or deactivated.
    Panel::OnCloseFinish();
    if (DeleteOnClose) {
        ADestroy(&Owner());
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace NoxPlugin
