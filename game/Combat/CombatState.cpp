/*
 * Keeps the match's cars in the order they were added and passes each call on to all of them.
 */
#include "game/Combat/CombatState.h"

#include "framework/Utils/ExtensionMethods.h"
#include "game/Combat/Car.h"

namespace Korvex {

// The position in the list becomes the car's index, so the player's car has to be added before the
// opponent's.
void CombatState::AddCar(Car& car) {
    if (std::find(Cars.begin(), Cars.end(), &car) != Cars.end()) return Log::Error("Car is already here!");
    Cars.emplace_back(car);
}

Car* CombatState::GetCar(int index) const {
    return ExtensionMethods::GetSafe(Cars, index);
}

void CombatState::BeginPlay() const {
    for (Car* car : Cars) car->BeginPlay();
}

void CombatState::StopCars() const {
    for (Car* car : Cars) car->DirectionMF(0);
}

void CombatState::EndPlay() const {
    for (Car* car : Cars) car->EndPlay();
}

}  // namespace Korvex
