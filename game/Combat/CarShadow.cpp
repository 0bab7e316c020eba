/*
 * Sizes the shadow once from the car's width, then moves it below the pilot after each update.
 */
#include "game/Combat/CarShadow.h"

#include "game/Combat/Car.h"

namespace Korvex {

void CarShadow::BeginPlay(Car& car, float xSize) {
    MyCar = car;
    // With the defaults, 5 columns give 4, and 2 columns give 1, raised to 2.
    const float width = std::clamp(float(XSizeCorrection) + xSize, float(MinMaxXSize.x), float(MinMaxXSize.y));
    Owner().SetLocalScale({width, Owner().LocalScale().y});
}

void CarShadow::OnLateUpdate() {
    if (!MyCar) return;
    if (const Object* pilot = MyCar->PILOT_TRANSFORM()) {
        Owner().SetPosition({pilot->DrawnPose().Position.x, YPos});
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace Korvex
