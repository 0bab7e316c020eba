#pragma once

#include "game/Combat/Camera/CombatCamera.h"
#include "game/Combat/Environment/CombatEnvironment.h"

namespace Korvex {

/// What a match needs of the world that it is fought in.
struct Arena {
    CombatEnvironment& Environment;
    CombatCamera& Camera;
    Object& Cars;      // their container
    float StartDelay;  // seconds that the cars are held still for
};

/// Builds the world half of the combat scene: the main camera and its rig, the backdrop, the ground, the walls, and
/// the scene's object pool with every shot and effect. The scene's own pools, if any, go into `TheObjectPool::Pools`.
Arena BuildArena(Object& scene);

/// Registers the car (`Car::AssetPath`) and every part under their addresses.
void RegisterArenaAssets();

}  // namespace Korvex
