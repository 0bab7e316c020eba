#pragma once

#include "game/Prelude.h"

namespace Korvex {

class Car;

/// Lies on the ground below a car's pilot, until the pilot is gone.
class CarShadow : public Component {
public:
    float YPos = 0;            // the ground's world height
    int XSizeCorrection = -1;  // added to the car's width
    Vec2Int MinMaxXSize{2, 20};
    Ref<Car> MyCar;

    /// `xSize` is the car's width in cells.
    void BeginPlay(Car& car, float xSize);

private:
    void OnLateUpdate() override;
};

}  // namespace Korvex
