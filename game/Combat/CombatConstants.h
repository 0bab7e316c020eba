#pragma once

#include "game/Prelude.h"

namespace Korvex {

/// The physics layers of a fight.
namespace CombatLayer {
inline constexpr int Hull = 8;     // what is solid about a car
inline constexpr int Striker = 9;  // the solid piece that a weapon moves
inline constexpr int Shot = 10;
inline constexpr int Ground = 11;
inline constexpr int Wall = 12;
inline constexpr int Harm = 13;    // triggers that hurt
inline constexpr int Feeler = 14;  // a wheel's trigger for the ground
inline constexpr int Ragdoll = 15;
}  // namespace CombatLayer

/// The pools that every combat scene has.
namespace CombatPool {
inline constexpr const char* Hit = "VFX_Hit";
inline constexpr const char* Ragdoll = "VFX_RagdollChar";
inline constexpr const char* PilotDestroy = "VFX_PilotDestroy";
}  // namespace CombatPool

/// -1 on a mirrored object, such as anything on the opponent's car; otherwise 1.
inline float MirrorSign(const Object& object) {
    return object.WorldScale().x < 0 ? -1.f : 1.f;
}

}  // namespace Korvex
