#pragma once

#include "game/Configs/CarBlueprintsConfig.h"

namespace Korvex {

/// Whom the player meets, and when.
struct OpponentsConfig {
    /// The easy cars that a new player meets first, one a fight.
    std::vector<std::string> m_startCarsUID;
    /// Up to this many wins, the opponent is an easy car.
    int EasyWinsCap = 10;
    /// The opponent's size as a share of the player's collection: x when no fight was won beyond the easy ones, y when
    /// all were.
    Vec2 WinRatePartsCoef{0, 1.5f};
    /// From this many fights on, every kind of part that the player owns counts once more.
    int difficultyRiseCombats = 25;

    std::shared_ptr<CarBlueprintsConfig> EasyCars, AllEnemyCarsAvailable;

    /// The rules alone: each set of cars has a file of its own.
    void Members(JsonRecord& json);
};

}  // namespace Korvex
