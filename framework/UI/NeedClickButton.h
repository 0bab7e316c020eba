#pragma once

#include "engine/Render/Animator.h"
#include "framework/UI/ButtonAnimation.h"

namespace NoxPlugin {

/// Runs an animation that draws the eye to a button, and holds it while the button is pressed.
/// Subscribe `OnButtonDown` and `OnButtonUp` to the button's `Pressed` and `Released`.
class NeedClickButton : public Component {
public:
    Ref<Animator> ButtonAnimator;
    Ref<NoxPlugin::ButtonAnimation> ButtonAnimation;
    bool bIsOn = true;

    void TurnOn();
    void TurnOffForever();
    void OnButtonDown(const PointerEvent& event);
    /// The animation goes on once the button has sprung back.
    void OnButtonUp(const PointerEvent& event);

private:
    Routine ResumeRoutine();
    void ToggleAnimator(bool bOn);
};

}  // namespace NoxPlugin
