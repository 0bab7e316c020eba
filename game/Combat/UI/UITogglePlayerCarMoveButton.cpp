/*
 * Shows the autopilot setting as a check box, with a steering tip when it is off. OnStart draws
 * the box and subscribes to the start of combat; the first start unsubscribes again, so later tips
 * come only from presses that switch the autopilot off.
 */
#include "game/Combat/UI/UITogglePlayerCarMoveButton.h"

#include "engine/Tween/Tween.h"
#include "game/Combat/CombatGameMode.h"

namespace Korvex {

void UITogglePlayerCarMoveButton::OnStart() {
    if (!CombatGameMode::Exist()) return;
    CombatGameMode::I().EventOnCombatStart.Subscribe(this, &UITogglePlayerCarMoveButton::I_EventOnCombatStart);
    ToggleToggle(CombatGameMode::bAutoMove());
}

void UITogglePlayerCarMoveButton::I_EventOnCombatStart() {
    CombatGameMode::I().EventOnCombatStart.Unsubscribe(this);
    if (!CombatGameMode::bAutoMove()) ShowTooltip();
}

void UITogglePlayerCarMoveButton::OnButtonClick() {
    if (!CombatGameMode::Exist()) return;
    CombatGameMode::I().ToggleCarAutoMove();
    ToggleToggle(CombatGameMode::bAutoMove());
    if (!CombatGameMode::bAutoMove()) ShowTooltip();
}

void UITogglePlayerCarMoveButton::ToggleToggle(bool bOn) {
    AutopilotLabel->Tint = bOn ? EnableColor : DisableColor;
    // A punch that began during another would come to rest at that one's swollen size.
    Tweens::Kill(CheckMark);
    CheckMark->SetLocalScale(1).SetActive(bOn);
    if (bOn) Tweens::PunchScale(*CheckMark, CheckPunch, CheckSeconds, 1);
}

void UITogglePlayerCarMoveButton::ShowTooltip() {
    // Drops the tweens of a tip still showing, or its old shrink would cut the new showing short.
    Tweens::Kill(UITooltip);
    UITooltip->SetLocalScale(0).SetActive(true);
    Tweens::Scale(*UITooltip, 1, TooltipScaleSeconds);
    // The wait covers the growth as well as the time at full size: with the defaults the shrink
    // begins at 3.5 seconds and the tip is hidden at 4.
    Tweens::Scale(*UITooltip, 0.f, TooltipScaleSeconds)
        .Delay(TooltipScaleSeconds + TooltipDuration)
        .OnComplete(this, [this] { UITooltip->SetActive(false); });
}

}  // namespace Korvex
