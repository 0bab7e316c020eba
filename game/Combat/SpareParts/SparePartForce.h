#pragma once

#include "game/Combat/SpareParts/SparePartBase.h"

namespace Korvex {

/// A thruster: pushes its car with a constant force.
class SparePartForce : public SparePartBase {
public:
    Ref<ConstantForce> CForce2D;  // the template's force gives the direction
    Ref<Object> m_windVFX;        // shown while it pushes
    Vec2 BaseForce;

    void BeginPlay() override;
    void ToggleSimulation(bool bOn) override;
    /// 1 pushes the way it points, -1 the other way.
    void DirectionMF(float mf);

private:
    void UpdateWind();
};

}  // namespace Korvex
