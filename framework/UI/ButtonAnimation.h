#pragma once

#include "engine/Tween/Tween.h"
#include "engine/UI/Pointer.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// Squeezes a button while it is pressed and lets it spring back, also while the game is paused.
class ButtonAnimation : public Component, public PressListener, public HoverListener {
public:
    float pressScalePerc = 0.95f;  // of the resting scale
    float pressDurationSec = 0.2f;
    float releaseScalePerc = 1.03f;
    float releaseDurationSec = 0.3f;
    bool isScaleUp = true;  // without it, the button stays squeezed

    // Read at creation.
    bool bSetStartScale = false;  // rests at `startScale`, not at the scale that it has
    Vec2 startScale;
    Ref<Object> transformToScale;  // its own object unless given

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) final;
    virtual void PointerDown();
    virtual void PointerUp();

    /// Stops the animation where it stands.
    void KillTween();
    void SetStartScale(Vec2 Scale) { _startScale = Scale; }
    void OnTweenerComplete() { _currentTween = {}; }
    bool IsTweeningInProgress() const { return bool(_currentTween); }

protected:
    void OnCreate() override;
    void OnDestroy() override { KillTween(); }

    void RunDownAnimation(Vec2 TargetScale);
    void RunUpAnimation(bool bScaleUp, Vec2 StartScale);

private:
    Object& Scaled() const { return transformToScale ? *transformToScale : Owner(); }
    Tween ScaleTo(Vec2 Scale, float Duration);

    Vec2 _startScale;
    Tween _currentTween;
    bool _isDown = false;
};

}  // namespace NoxPlugin
