/*
 * Tints the sprites found at creation, waits on a routine, then sets them to white, whatever tint
 * they had before.
 */
#include "game/Combat/DamageSystem/FlashHit.h"

namespace Korvex {

void FlashHit::OnCreate() {
    FlashDelay = FlashDuration;
    const auto renderers = Owner().GetAllInChildren<SpriteRenderer>();
    RenderersToFlash.assign(renderers.begin(), renderers.end());
}

void FlashHit::Flash() {
    if (!FlashRoutineHandle) FlashRoutineHandle = Start(FlashRoutine());
}

Routine FlashHit::FlashRoutine() {
    Tint(FlashColor);
    co_await Seconds(FlashDelay);
    Tint(Color::White);
}

void FlashHit::Tint(Color color) {
    for (SpriteRenderer* renderer : RenderersToFlash) {
        // The list is filled once, so a sprite may be gone by now.
        if (renderer) renderer->Tint = color;
    }
}

}  // namespace Korvex
