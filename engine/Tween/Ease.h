#pragma once

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutSine, InOutSine, OutCirc, InBack, OutBack, OutBounce };

/// Maps the time, from 0 to 1, to the progress.
float Evaluate(Ease ease, float t);

}  // namespace Engine
