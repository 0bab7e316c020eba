#pragma once

#include "engine/Tween/Tween.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// Slides and scales its object in and out, also while the game is paused.
class UIShowHideElement : public Component {
public:
    bool bMove = false;
    Vec2 HiddenPosition, ShownPosition;  // anchored
    bool bScale = false;
    Vec2 HiddenScale, ShownScale;
    float Duration = 0.3f, Delay = 0;  // seconds
    Engine::Ease Ease = Engine::Ease::OutQuad;
    bool DisableAfterHide = true;

    /// Activates the object, and stops every other animation of it. `bFromHidden` first puts it at its hidden
    /// position; the scale always starts from what it is.
    void Show(bool bFromHidden);
    void Hide(bool bFromShown);

private:
    void OnDestroy() override;
    Tween Timed(Tween Animation) const;
};

}  // namespace NoxPlugin
