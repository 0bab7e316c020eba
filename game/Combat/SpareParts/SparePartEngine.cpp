/*
 * Turns the engine's percentage into a factor for its car's motors: 200 gives 2.
 */
#include "game/Combat/SpareParts/SparePartEngine.h"

#include "game/Combat/Car.h"

namespace Korvex {

void SparePartEngine::BeginPlay() {
    SparePartBase::BeginPlay();
    // Without a car the factor is 0, which ends in the error below.
    const float factor = MyCar ? MyPart->GetMotorSpeedMF() / 100 : 0;
    if (factor <= 0) return LogError("SOMething wrong with engine! ");
    MyCar->MotorBaseSpeedMF(factor);
}

}  // namespace Korvex
