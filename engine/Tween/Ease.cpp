/*
 * Turns a share of time into progress; from 1 on the answer is exactly 1, whatever the curve.
 */
#include "engine/Tween/Ease.h"

#include "engine/Core/Math.h"

namespace Engine {
namespace {

float InBack(float t) {
    constexpr float overshoot = 1.70158f;  // swings out by a tenth
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::OutCirc: return std::sqrt(t * (2 - t));
        case Ease::InBack: return InBack(t);
        // InBack turned round: that one dips to about -0.1 near 0.42, so this peaks at about 1.1
        // near 0.58.
        case Ease::OutBack: return 1 - InBack(1 - t);
    }
    return t;
}

}  // namespace Engine
