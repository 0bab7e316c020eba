/*
 * Moves the wall at a steady velocity while it is switched on, and slides the spike strip with
 * tweens.
 */
#include "game/Combat/Environment/EnvironmentSideBorder.h"

#include "engine/Tween/Tween.h"

namespace Korvex {

void EnvironmentSideBorder::ToggleSpikes(bool bOn) {
    if (!Spikes) return;
    Object& strip = Spikes->Owner();
    // An unfinished retreat would otherwise pull against the new slide, and its completion would
    // switch off a strip that has just been sent out.
    Tweens::Kill(&strip);
    if (bOn) {
        Tweens::MoveLocalX(strip.SetActive(true), SpikesEnableDisableXPos.x, SpikesShowHideDuration);
    } else {
        const Tween retreat = Tweens::MoveLocalX(strip, SpikesEnableDisableXPos.y, SpikesShowHideDuration);
        retreat.OnComplete(&strip, [&strip] { strip.SetActive(false); });
    }
}

void EnvironmentSideBorder::OnCreate() {
    if (SideCollider && Spikes) Physics::IgnoreCollision(*SideCollider, *Spikes);
}

void EnvironmentSideBorder::OnUpdate() {
    if (bMoving) Owner().SetPosition(Owner().Position() + MoveSpeed * Time::Delta());
}

}  // namespace Korvex
