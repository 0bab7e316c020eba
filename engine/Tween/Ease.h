#pragma once

namespace Engine {

enum class Ease { Linear, OutQuad, OutSine, OutCirc, InBack, OutBack };

/// Maps the time, from 0 to 1, to the progress.
float Evaluate(Ease ease, float t);

}  // namespace Engine
