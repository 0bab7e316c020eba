#pragma once

#include "framework/ObjectPool/TheObjectPool.h"
#include "scenes/Combat/CombatTuning.h"

namespace Korvex {

namespace CombatPool {
inline constexpr const char* Explosion = "VFX_Explosion";
/// The unseen area that dynamite hurts.
inline constexpr const char* Blast = "Blast";
/// What a part bursts into.
std::string Debris(PartMaterial material);
}  // namespace CombatPool

/// Adds the pools of every shot and effect, and of the ragdoll.
void AddCombatPools(TheObjectPool& pools, const CombatTuning& tuning);

}  // namespace Korvex
