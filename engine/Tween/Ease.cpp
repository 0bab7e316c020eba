#include "engine/Tween/Ease.h"

#include "engine/Core/Math.h"

namespace Engine {
namespace {

float InBack(float t) {
    constexpr float overshoot = 1.70158f;  // swings out by a tenth
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three ever smaller hops, all on the same parabola.
float OutBounce(float t) {
    const float x = t * 2.75f;
    const auto hop = [x](float peakAt, float peak) { return (x - peakAt) * (x - peakAt) + peak; };
    return x < 1 ? hop(0, 0) : x < 2 ? hop(1.5f, 0.75f) : x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::OutCirc: return std::sqrt(t * (2 - t));
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace Engine
