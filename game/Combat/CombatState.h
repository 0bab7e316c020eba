#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Korvex {

class Car;

/// The cars of one match, and what the player has chosen in it.
class CombatState {
public:
    static constexpr int Player = 0, Opponent = 1;

    std::vector<Ref<Car>> Cars;  // by the indices above
    bool bLeaveFlag = false;     // the player has given up
    bool bAutoMoveFlag = false;

    void AddCar(Car& car);
    /// None for an index that has no car.
    Car* GetCar(int index) const;

    void BeginPlay() const;
    /// Stops their drives; they are still simulated.
    void StopCars() const;
    void EndPlay() const;
};

}  // namespace Korvex
