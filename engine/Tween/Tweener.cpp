/*
 * Moves each running tween on once a frame: waits out its delay, calls Started, begins it, writes
 * its progress and completes it. Dead tweens are removed only after the pass, so the indexes stay
 * good while callbacks add or kill tweens.
 */
#include "engine/Tween/Tweener.h"

#include "engine/Core/Time.h"

namespace Engine {

Tween Tweener::Add(const Tracked& target, TweenState::Property property, float seconds,
                   std::function<TweenState::Writer()> begin) {
    TweenState& tween = *m_tweens.emplace_back(std::make_unique<TweenState>());
    tween.Target = target.Life();
    tween.Animates = property;
    tween.Duration = seconds;
    tween.Begin = std::move(begin);
    return Tween(tween);
}

void Tweener::Kill(Lifeline target) {
    for (const auto& tween : m_tweens) {
        if (tween->Target == target) tween->Kill();
    }
}

void Tweener::Update() {
    // A tween made by a callback begins in the next frame.
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i) {
        if (m_tweens[i]->Running()) Advance(i);
    }
    std::erase_if(m_tweens, [](const auto& tween) { return !tween->Running(); });
}

void Tweener::Advance(std::size_t index) {
    TweenState& tween = *m_tweens[index];
    const float step = tween.Unscaled ? Time::UnscaledDelta() : Time::Delta();
    tween.Elapsed += step;
    const float time = tween.Elapsed - tween.Delay;
    if (time < 0) return;

    if (!tween.Write) {
        tween.Started();
        // Started may have killed the tween or its target, which Begin is about to read.
        if (!tween.Running()) return;
        tween.Write = tween.Begin();
        for (std::size_t i = 0; i < index; ++i) {
            TweenState& earlier = *m_tweens[i];
            // Marks those still waiting in their delay too, so they will write nothing when they
            // begin.
            if (earlier.Target == tween.Target && earlier.Animates == tween.Animates) earlier.Overtaken = true;
        }
    }

    // A duration of 0 counts as finished at once, so it is never divided by.
    const bool finished = time + Time::Tolerance >= tween.Duration;
    if (!tween.Overtaken) tween.Write(finished ? 1 : Evaluate(tween.Easing, time / tween.Duration));
    if (finished) {
        // Dead before the callback, so Completed already finds the handle false.
        tween.Kill();
        tween.Completed();
    }
}

}  // namespace Engine
