/*
 * Scales the object down on a press, then runs it past its resting scale and back on a release.
 * Presses, releases and exits all go through `ScaleTo`, which kills the running tween before it
 * stores the new one, so two of them never compete for the scale.
 */
#include "framework/UI/ButtonAnimation.h"

namespace NoxPlugin {
namespace {

constexpr float OvershootShare = 0.6f;  // of the release's duration
constexpr float ExitSeconds = 0.1f;
constexpr float SameScale = 1e-10f;  // a squared distance

}  // namespace

void ButtonAnimation::OnCreate() {
    _startScale = bSetStartScale ? startScale : Scaled().LocalScale();
}

void ButtonAnimation::OnPointerDown(const PointerEvent&) {
    _isDown = true;
    PointerDown();
}

void ButtonAnimation::OnPointerUp(const PointerEvent&) {
    // Counts a release once, and only after a press that no exit has ended.
    if (std::exchange(_isDown, false)) PointerUp();
}

void ButtonAnimation::OnPointerExit(const PointerEvent& event) {
    if (!_isDown || event.Dragging) return;
    if ((Scaled().LocalScale() - _startScale).SqrLength() < SameScale) return;
    _isDown = false;
    ScaleTo(_startScale, ExitSeconds);
}

void ButtonAnimation::PointerDown() {
    RunDownAnimation(_startScale * pressScalePerc);
}

void ButtonAnimation::PointerUp() {
    RunUpAnimation(isScaleUp, _startScale);
}

void ButtonAnimation::KillTween() {
    std::exchange(_currentTween, {}).Kill();
}

void ButtonAnimation::RunDownAnimation(Vec2 TargetScale) {
    ScaleTo(TargetScale, pressDurationSec).Unscaled();
}

void ButtonAnimation::RunUpAnimation(bool bScaleUp, Vec2 StartScale) {
    // Killed even without `bScaleUp`, so a press shorter than its animation leaves the button only
    // partly squeezed.
    KillTween();
    if (!bScaleUp) return;
    const auto settle = [this, StartScale] {
        ScaleTo(StartScale, (1 - OvershootShare) * releaseDurationSec).Unscaled();
    };
    // With the defaults, 0.6 * 0.3 = 0.18 s to reach 1.03 of the rest, then 0.12 s to settle.
    ScaleTo(StartScale * releaseScalePerc, OvershootShare * releaseDurationSec).Unscaled().OnComplete(this, settle);
}

Tween ButtonAnimation::ScaleTo(Vec2 Scale, float Duration) {
    KillTween();
    return _currentTween = Tweens::Scale(Scaled(), Scale, Duration);
}

}  // namespace NoxPlugin
