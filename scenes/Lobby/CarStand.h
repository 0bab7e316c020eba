#pragma once

#include "game/Constructor/UI/UIConstructor.h"

namespace Korvex {

/// Moves and scales the board that holds the builder's grid and the car. In the builder the board rests where it was
/// built; in the lobby the car stands large on the workshop's parking bay, whatever cells it takes up. The two go
/// together, so a part lands on its slot even while the board glides.
class CarStand : public Component {
public:
    Ref<UIConstructor> Builder;
    Ref<Object> TapArea;                  // kept around the parked car; a child of the builder's object
    std::vector<Ref<CanvasGroup>> Tools;  // fade away as the car parks, and take the pointer only in the builder

private:
    void OnLateUpdate() override;
    /// In the board's own space.
    Rect CarBounds() const;
    /// Where the car stands in the lobby, in the space of the builder's object.
    Rect ParkingPlace(Vec2 carSize) const;

    float m_opened = 0;  // from 0 in the lobby to 1 in the builder
};

}  // namespace Korvex
