#pragma once

#include "engine/Tween/Tween.h"
#include "game/Prelude.h"

namespace Korvex {

/// The bounce with which a part or a list entry answers a tap.
class TapPunch {
public:
    /// Nothing while the last one runs. It ends at scale 1.
    void Play(Object& Target, float Duration) {
        if (m_tween) return;
        m_tween = Tweens::PunchScale(Target, Strength, Duration, 1, 1);
        m_tween.OnComplete(&Target, [&Target] { Target.SetLocalScale(1); });
    }

private:
    static constexpr float Strength = 0.15f;

    Tween m_tween;
};

}  // namespace Korvex
