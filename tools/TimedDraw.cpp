#include "tools/TimedDraw.h"

#include <chrono>

#include "engine/Assets/AssetLibrary.h"

namespace Tools {

double TimedDraw(Engine::Runtime& game) {
    Engine::AssetLibrary::Get().PreloadSprites();  // as the game does at its start
    game.Draw();
    const auto start = std::chrono::steady_clock::now();
    game.Draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Tools
