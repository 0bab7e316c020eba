#pragma once

#include "framework/General/AManager.h"
#include "game/Configs/GameData.h"

namespace Korvex {

/// Holds the game's tuning for the whole run: `Configs::I().AllSpares`.
class Configs : public AManager<Configs>, public GameData {
public:
    /// The address of its template.
    static constexpr char AssetPath[] = "Assets/_Korvex/Templates/Configs.template";

    explicit Configs(GameData data = {}) : GameData(std::move(data)) {}

    /// Makes the instance: `if (!Configs::Exist()) co_await Configs::Load();`
    static Routine Load();
    /// A side's colour; yellow while there is no instance.
    static Color GetColor(bool bPlayer);

private:
    bool DontDOnLoad() const override { return true; }
};

}  // namespace Korvex
