#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Tween/Ease.h"

namespace Engine {

class CanvasGroup;
class Drawable;
class Image;
class Slider;
struct TweenState;

/// A handle to a running animation of one property; true while it runs.
///
///     Tweens::Scale(button, 1, 0.3f).Delay(2).Eased(Ease::OutBack).OnComplete(this, [this] { Ready(); });
///
/// A tween reads its start value when its delay ends, and dies with its target. Once it has begun, earlier tweens of
/// the same property write no more, though they still complete.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    Tween Delay(float seconds) const;
    /// Out-quad unless given.
    Tween Eased(Ease ease) const;
    /// Runs whatever the time scale.
    Tween Unscaled() const;
    /// When the delay ends. Neither callback outlives its owner.
    Tween OnStart(const Tracked* owner, std::function<void()> call) const;
    Tween OnComplete(const Tracked* owner, std::function<void()> call) const;

    explicit operator bool() const;
    /// Stops it where it stands, without completing it.
    void Kill() const;

private:
    Ref<TweenState> m_state;
};

namespace Tweens {

Tween Move(Object& target, Vec2 worldPosition, float seconds);
Tween MoveLocal(Object& target, Vec2 position, float seconds);
Tween MoveLocalX(Object& target, float x, float seconds);
Tween MoveAnchored(Object& target, Vec2 position, float seconds);
/// At an even speed along a Catmull-Rom curve through world points, measured in `resolution` pieces between each two.
Tween Path(Object& target, std::vector<Vec2> points, float seconds, int resolution = 10);
Tween Scale(Object& target, Vec2 scale, float seconds);
Tween Scale(Object& target, float scale, float seconds);

/// Swings out by `punch` and dies away to where it began. `vibrato` is swings a second (two at least in all), and
/// `elasticity`, from 0 to 1, how far they go to the other side.
Tween PunchScale(Object& target, float punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Object& target, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

/// The opacity of an image, a text or a sprite.
Tween Fade(Drawable& target, float alpha, float seconds);
Tween Fade(CanvasGroup& target, float alpha, float seconds);
Tween Fill(Image& target, float amount, float seconds);
Tween Value(Slider& target, float value, float seconds);

/// Kills the tweens whose target is this very object or component.
void Kill(const Tracked* target);

}  // namespace Tweens
}  // namespace Engine
