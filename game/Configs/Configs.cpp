/*
 * Makes the one instance from its template, waiting frame by frame until the load is done, and
 * gives each side's colour.
 */
#include "game/Configs/Configs.h"

namespace Korvex {

Routine Configs::Load() {
    if (Exist()) {
        I().LogError("Config object is already exist!");
        co_return;
    }
    const auto load = Assets::LoadTemplate(AssetPath);
    while (!load.Done()) co_await NextFrame();

    if (!load.Result()) {
        Log::Error("Unable to load Confgis!");
    } else if (!Exist()) {  // someone else may have been loading it too
        Object::Instantiate(*load.Result());
    }
}

Color Configs::GetColor(bool bPlayer) {
    // I() is reached only past this test, so a colour can be asked for early.
    if (!Exist()) return Color::Hex(0xFFEB04);
    return bPlayer ? I().PlayerColor : I().EnemyColor;
}

}  // namespace Korvex
