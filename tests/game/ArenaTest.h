#pragma once

#include "game/Combat/Car.h"
#include "game/Combat/DamageSystem/Health.h"
#include "game/Combat/SpareParts/SparePartBase.h"
#include "tests/game/GameTest.h"

namespace Korvex {

class CombatCamera;
class CombatEnvironment;

/// The real arena and parts, with no match running in it: a test puts in the cars that it needs.
class ArenaTest : public GameTest {
protected:
    Ref<CombatEnvironment> Environment;
    Ref<CombatCamera> View;

    ArenaTest();

    /// Builds a car with its bottom left cell at `position`, and does not start it. Car 1 is mirrored.
    Car& Place(const std::vector<std::string>& picture, Vec2 position = {0, 0.6f}, int index = 0);
    /// The same, started, with its wheels and thrusters at rest.
    Car& Park(const std::vector<std::string>& picture, Vec2 position = {0, 0.6f}, int index = 0);

    /// All of it for a part that is gone.
    static int Lost(const Ref<SparePartBase>& part);
    /// The copies of a pool that are out.
    static std::vector<Object*> InUse(std::string_view tag);
};

}  // namespace Korvex
