/*
 * Defines the state of one animation and the module that owns these states, from Add until an
 * Update finds them dead.
 */
#pragma once

#include <memory>

#include "engine/Core/Callback.h"
#include "engine/Core/Module.h"
#include "engine/Tween/Tween.h"

namespace Engine {

struct TweenState final : Tracked {
    enum class Property { Position, Rotation, Scale, Alpha, Amount };
    /// Writes the property for a progress from 0 to 1.
    using Writer = std::function<void(float)>;

    Lifeline Target;
    Property Animates = Property::Position;
    std::function<Writer()> Begin;  // reads the start value
    // Empty until the delay ends, which is how Tweener knows a tween that has not begun.
    Writer Write;
    // Elapsed includes the delay.
    float Duration = 0, Delay = 0, Elapsed = 0;
    Ease Easing = Ease::OutQuad;
    bool Unscaled = false, Overtaken = false;
    Callback<> Started, Completed;

    bool Running() const { return Life().Alive() && Target.Alive(); }
    void Kill() { Expire(); }
};

/// Runs the tweens, oldest first.
class Tweener : public Module<Tweener> {
public:
    Tween Add(const Tracked& target, TweenState::Property property, float seconds,
              std::function<TweenState::Writer()> begin);
    void Kill(Lifeline target);
    void Update();

private:
    void Advance(std::size_t index);

    // Held by pointer, so a state keeps its address when a callback's new tween makes the list
    // grow.
    std::vector<std::unique_ptr<TweenState>> m_tweens;
};

}  // namespace Engine
