/*
 * Each axis draws its own random share: 90 gives 0 to 90, or -90 to 90 with negatives.
 */
#include "framework/UI/GeneralHelpers/RotateOnStart.h"

namespace NoxPlugin {

void RotateOnStart::OnStart() {
    RotateBy(Owner(), {Pick(Angles.x), Pick(Angles.y), Pick(Angles.z)}, Space);
}

float RotateOnStart::Pick(float Angle) const {
    return bRandomBetween ? Angle * Random::Range(bUseNegativesInRandom ? -1.f : 0.f, 1.f) : Angle;
}

}  // namespace NoxPlugin
