/*
 * Moves an icon through three stages, each started when a scale tween of the one before completes:
 * it springs out, flies to its destination while it shrinks, and lands.
 */
#include "framework/UI/UIResVFX/UIResVFX.h"

#include "engine/Tween/Tween.h"
#include "framework/General/Audio/Audio.h"
#include "framework/Utils/ExtensionMethods.h"

namespace NoxPlugin {
namespace {

constexpr float BurstSeconds = 0.35f;
constexpr float Swell = 1.5f;
constexpr float Pulse = 0.1f, PulseSeconds = 0.1f;

}  // namespace

void UIResVFX::SetDistort(int Index, Ref<Object> Destination, Ref<Object> InBunch) {
    Idx = Index;
    Bunch = InBunch;
    // The icon stays hidden until its own delay is over; with the default 0.08, index 3 appears
    // after 0.24 seconds.
    Object& icon = Owner().SetActive(false);

    const Vec2 burst{Random::Range(-DistortRange.x, DistortRange.x), Random::Range(-DistortRange.y, DistortRange.y)};
    const float delay = SmallDelay * float(Idx);
    Tweens::MoveLocal(icon, icon.LocalPosition() + burst, BurstSeconds)
        .Eased(Ease::OutSine)
        .Delay(delay)
        .OnStart(this, [this] { Owner().SetActive(true); });
    // The end of this tween, not of the burst, begins the flight.
    Tweens::Scale(icon, icon.LocalScale().x * Swell, DistortDuration)
        .Eased(Ease::OutCirc)
        .Delay(delay)
        .OnComplete(this, [this, Destination] { SetStarPath(Destination); });
}

void UIResVFX::SetStarPath(Ref<Object> Destination) {
    if (Destination) {
        const Vec2 from = Owner().Position(), to = Destination->Position();
        // From (0, 0) to (10, 0) the default offset puts the middle point at (4, 2).
        Tweens::Path(Owner(), {from, Lerp(from, to, 0.5f) + MiddlePointOffset, to}, PathDuration).Eased(Ease::Linear);
    }
    // This runs without a destination too: the icon then shrinks where it is and is still removed.
    Tweens::Scale(Owner(), EndScale, PathDuration).OnComplete(this, [this, Destination] { OnStarLanded(Destination); });
}

void UIResVFX::OnStarLanded(Ref<Object> Destination) {
    if (Destination) DoPunchScale(*Destination);
    if (!AudioSound.empty()) Audio::Play(AudioSound);
    ExtensionMethods::CustomDestroy(&Owner());
    ExtensionMethods::CustomDestroy(Bunch);
}

void UIResVFX::DoPunchScale(Object& StarParent) {
    // Icons land in quick succession; ending the previous pulse and going back to scale 1 keeps
    // the pulses from adding up.
    Tweens::Kill(&StarParent);
    Tweens::PunchScale(StarParent.SetLocalScale(1), Pulse, PulseSeconds);
}

}  // namespace NoxPlugin
