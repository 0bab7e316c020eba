/*
 * Builds the animations: each maker in Tweens hands Animate a way to read a property, a way to
 * write it and a shape for the values between. Animate wraps them in a closure that Tweener calls
 * once the delay is over; it reads the start value and gives back the writer for each frame's
 * progress. Settings chained on the handle go straight into the state that Tweener runs, so they
 * need a live one, while Kill and the test for running accept an empty handle.
 */
#include "engine/Tween/Tween.h"

#include "engine/Tween/Tweener.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"

namespace Engine {

Tween::Tween(TweenState& state) : m_state(state) {}

Tween Tween::Delay(float seconds) const {
    m_state->Delay = seconds;
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    m_state->Easing = ease;
    return *this;
}

Tween Tween::Unscaled() const {
    m_state->Unscaled = true;
    return *this;
}

Tween Tween::OnStart(const Tracked* owner, std::function<void()> call) const {
    m_state->Started = {owner, std::move(call)};
    return *this;
}

Tween Tween::OnComplete(const Tracked* owner, std::function<void()> call) const {
    m_state->Completed = {owner, std::move(call)};
    return *this;
}

Tween::operator bool() const {
    return m_state && m_state->Running();
}

void Tween::Kill() const {
    if (m_state) m_state->Kill();
}

namespace Tweens {
namespace {

using Property = TweenState::Property;

/// Writes `shape(start value, progress)` to a property that `get` reads and `set` writes.
template <class Target, class Get, class Set, class Shape>
Tween Animate(Target& target, Property property, float seconds, Get get, Set set, Shape shape) {
    // The getter, setter and shape are copied, as they run in later frames. The target is held by
    // reference: Tweener calls neither closure once the target has died.
    return Tweener::Get().Add(target, property, seconds, [=, &target]() -> TweenState::Writer {
        return [=, &target, from = std::invoke(get, target)](float t) { std::invoke(set, target, shape(from, t)); };
    });
}

template <class T>
auto Towards(T to) {
    // The last write passes exactly 1, so the property ends on the wanted value itself, free of
    // rounding.
    return [to](T from, float t) { return t == 1 ? to : Lerp(from, to, t); };
}

void SetScale(Object& object, Vec2 scale) {
    object.SetLocalScale(scale);
}

/// How far out a punch is, from -elasticity to 1. Each swing is smaller, and takes longer, than the one before.
float PunchOffset(float t, int swings, float elasticity) {
    // Rest before the first swing and at the end of the last, with shrinking peaks on alternate
    // sides between: 4 swings with an elasticity of 1 give 1, -0.75, 0.5 and 0.
    const auto peak = [&](int swing) {
        if (swing < 0 || swing == swings - 1) return 0.f;
        return (1 - float(swing) / float(swings)) * (swing % 2 == 0 ? 1 : -elasticity);
    };
    // Swings last 1, 2, 3 and so on units. With 4 swings there are 10, so a t of 0.5 is 5 units
    // in: less 1 and 2 for the first two swings, that is 2 units into the third, which takes 3.
    float time = t * float(swings * (swings + 1)) / 2;
    int swing = 0;
    while (swing < swings - 1 && time > float(swing + 1)) time -= float(++swing);
    return Lerp(peak(swing - 1), peak(swing), Evaluate(Ease::OutQuad, time / float(swing + 1)));
}

template <class T>
auto Punch(T punch, float seconds, int vibrato, float elasticity) {
    // A fraction of a swing is dropped: 10 a second for 0.35 seconds makes 3. With a single swing
    // the only peak would be 0, and nothing would move.
    const int swings = std::max(2, int(float(vibrato) * seconds));
    return [=](T from, float t) { return t == 1 ? from : from + punch * PunchOffset(t, swings, Clamp01(elasticity)); };
}

std::vector<Vec2> SampleCatmullRom(const std::vector<Vec2>& points, int resolution) {
    // The first and last spans lack a neighbour on one side, so the end point stands in for it.
    // There must be at least one point.
    const auto point = [&](int index) { return points[std::clamp(index, 0, int(points.size()) - 1)]; };
    std::vector<Vec2> samples;
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        const Vec2 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
        // Stops short of the next point, which opens the next span. The last point is added after
        // the loop, so 3 points at a resolution of 10 make 21 samples.
        for (int piece = 0; piece < resolution; ++piece) {
            const float t = float(piece) / float(resolution);
            samples.push_back(b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2));
        }
    }
    samples.push_back(points.back());
    return samples;
}

/// The point at that share of a polyline's length.
Vec2 Along(const std::vector<Vec2>& line, float share) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += (line[i] - line[i - 1]).Length();

    float left = length * share;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float piece = (line[i] - line[i - 1]).Length();
        // For a share of 0 or more, the strict test passes over pieces without length, so equal
        // points bring no division by zero.
        if (left < piece) return Lerp(line[i - 1], line[i], left / piece);
        left -= piece;
    }
    // Reached from a share of 1 on, so an ease that overshoots waits at the end of the path.
    return line.back();
}

}  // namespace

Tween Move(Object& target, Vec2 worldPosition, float seconds) {
    return Animate(target, Property::Position, seconds, &Object::Position, &Object::SetPosition,
                   Towards(worldPosition));
}

Tween MoveLocal(Object& target, Vec2 position, float seconds) {
    return Animate(target, Property::Position, seconds, &Object::LocalPosition, &Object::SetLocalPosition,
                   Towards(position));
}

Tween MoveLocalX(Object& target, float x, float seconds) {
    return Animate(
        target, Property::Position, seconds, [](const Object& object) { return object.LocalPosition().x; },
        [](Object& object, float value) {
            // Reads y afresh on each write, so other code may move it meanwhile. An earlier tween
            // of the whole position is still overtaken, as both animate the same property.
            object.SetLocalPosition({value, object.LocalPosition().y});
        },
        Towards(x));
}

Tween MoveAnchored(Object& target, Vec2 position, float seconds) {
    return Animate(target, Property::Position, seconds, &Object::AnchoredPosition, &Object::SetAnchoredPosition,
                   Towards(position));
}

Tween Path(Object& target, std::vector<Vec2> points, float seconds, int resolution) {
    // Gives the sampling the one point it needs, and keeps the object where it is at this call.
    if (points.empty()) points.push_back(target.Position());
    return Animate(target, Property::Position, seconds, &Object::Position, &Object::SetPosition,
                   [line = SampleCatmullRom(points, resolution)](Vec2, float t) { return Along(line, t); });
}

Tween Scale(Object& target, Vec2 scale, float seconds) {
    return Animate(target, Property::Scale, seconds, &Object::LocalScale, SetScale, Towards(scale));
}

Tween Scale(Object& target, float scale, float seconds) {
    return Scale(target, {scale, scale}, seconds);
}

// Linear, since PunchOffset already eases each swing. The punch is added to the scale: 0.2 on a
// scale of 1 peaks at 1.2.
Tween PunchScale(Object& target, float punch, float seconds, int vibrato, float elasticity) {
    return Animate(target, Property::Scale, seconds, &Object::LocalScale, SetScale,
                   Punch(Vec2{punch, punch}, seconds, vibrato, elasticity))
        .Eased(Ease::Linear);
}

Tween PunchRotation(Object& target, float degrees, float seconds, int vibrato, float elasticity) {
    return Animate(target, Property::Rotation, seconds, &Object::LocalRotation, &Object::SetLocalRotation,
                   Punch(degrees, seconds, vibrato, elasticity))
        .Eased(Ease::Linear);
}

Tween Fade(Drawable& target, float alpha, float seconds) {
    return Animate(
        target, Property::Alpha, seconds, [](const Drawable& drawable) { return drawable.Tint.a; },
        [](Drawable& drawable, float value) { drawable.Tint.a = value; }, Towards(alpha));
}

Tween Fade(CanvasGroup& target, float alpha, float seconds) {
    return Animate(
        target, Property::Alpha, seconds, &CanvasGroup::Alpha,
        [](CanvasGroup& group, float value) { group.Alpha = value; }, Towards(alpha));
}

Tween Fill(Image& target, float amount, float seconds) {
    return Animate(
        target, Property::Amount, seconds, &Image::FillAmount,
        [](Image& image, float value) { image.FillAmount = value; }, Towards(amount));
}

Tween Value(Slider& target, float value, float seconds) {
    return Animate(target, Property::Amount, seconds, &Slider::Value, &Slider::SetValue, Towards(value));
}

void Kill(const Tracked* target) {
    if (target) Tweener::Get().Kill(target->Life());
}

}  // namespace Tweens
}  // namespace Engine
