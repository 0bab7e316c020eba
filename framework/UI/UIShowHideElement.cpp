/*
 * Tweens the object between its hidden and shown values, with one delay, duration and easing for
 * both position and scale.
 */
#include "framework/UI/UIShowHideElement.h"

namespace NoxPlugin {

void UIShowHideElement::Show(bool bFromHidden) {
    // This also drops a hide that is under way, whose end would deactivate the object again.
    Tweens::Kill(&Owner());
    Owner().SetActive(true);
    if (bMove) {
        if (bFromHidden) Owner().SetAnchoredPosition(HiddenPosition);
        Timed(Tweens::MoveAnchored(Owner(), ShownPosition, Duration));
    }
    if (bScale) Timed(Tweens::Scale(Owner(), ShownScale, Duration));
}

void UIShowHideElement::Hide(bool bFromShown) {
    // Move and scale take equally long, so whichever of them is on can carry this.
    const auto finish = [this] {
        if (DisableAfterHide) Owner().SetActive(false);
    };
    if (bMove) {
        if (bFromShown) Owner().SetAnchoredPosition(ShownPosition);
        Timed(Tweens::MoveAnchored(Owner(), HiddenPosition, Duration)).OnComplete(this, finish);
    }
    if (bScale) Timed(Tweens::Scale(Owner(), HiddenScale, Duration)).OnComplete(this, finish);
}

void UIShowHideElement::OnDestroy() {
    Tweens::Kill(&Owner());
}

Tween UIShowHideElement::Timed(Tween Animation) const {
    return Animation.Delay(Delay).Eased(Ease).Unscaled();
}

}  // namespace NoxPlugin
