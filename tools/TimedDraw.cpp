/*
 * Draws the same frame twice and times only the second, so that what the first draw loads is not
 * in the figure.
 */
#include "tools/TimedDraw.h"

#include <chrono>

namespace Tools {

double TimedDraw(Engine::Runtime& game) {
    game.Draw();
    const auto start = std::chrono::steady_clock::now();
    game.Draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Tools
