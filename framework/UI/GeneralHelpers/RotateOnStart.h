#pragma once

#include "framework/UI/GeneralHelpers/Rotate.h"

namespace NoxPlugin {

/// Turns its object once, at the start.
class RotateOnStart : public Component {
public:
    Vec3 Angles;                         // degrees
    bool bRandomBetween = false;         // by anything from 0 to each angle
    bool bUseNegativesInRandom = false;  // and to either side
    ESpace Space = ESpace::Self;

private:
    void OnStart() override;
    float Pick(float Angle) const;
};

}  // namespace NoxPlugin
