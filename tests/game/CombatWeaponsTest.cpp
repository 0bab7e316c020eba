/*
 * Lets weapons and moving parts work in a real physics scene and checks who is hurt, how parts
 * move and what a pause stops. A car from Place gets its BeginPlay only once its target stands, so
 * that its weapons do not start early. Damage is read through Lost, the health that a part has
 * given up, which also serves as a yes or no where it is passed as a predicate.
 */
#include "engine/Physics/Collider.h"
#include "framework/ObjectPool/TheObjectPool.h"
#include "game/Combat/DamageSystem/Damage.h"
#include "game/Combat/SpareParts/Weapon/SpawnProjectiles.h"
#include "tests/game/ArenaTest.h"

namespace Korvex {

namespace {

using CombatWeaponsTest = ArenaTest;

TEST_F(CombatWeaponsTest, EveryWeaponHurtsWhatIsAheadOnBothSidesAndNeverItsOwnCar) {
    for (const auto& weapon : Configs::I().AllSpares.Data) {
        if (weapon->MyType != EType::WEAPON) continue;
        for (const int side : {0, 1}) {
            SCOPED_TRACE(fmt::format("{} on side {}", weapon->Name(), side));
            const float forward = side == 0 ? 1 : -1;
            Car& car = Place({"ARMOR_10 PILOT_1 " + weapon->Name(), "WHEEL_5 WHEEL_5 ."}, {0, 0.6f}, side);
            // The weapon at (2, 1) is left out, since dynamite is used up by its own blast.
            const std::vector<Ref<SparePartBase>> chassis{car.GetPart(0, 0), car.GetPart(1, 0), car.GetPart(0, 1),
                                                          car.GetPart(1, 1)};
            Car& target =
                Park({"ARMOR_10 ARMOR_10", "ARMOR_10 ARMOR_10", "ARMOR_10 ARMOR_10"}, {4 * forward, 0.6f}, side);
            // A copy, because ActiveParts shrinks as parts are lost.
            const auto blocks = target.ActiveParts;
            car.BeginPlay();
            Run(1.5);

            EXPECT_TRUE(std::ranges::any_of(blocks, Lost));
            EXPECT_TRUE(std::ranges::none_of(chassis, Lost));
            car.Owner().DestroyNow();
            target.Owner().DestroyNow();
        }
    }
}

TEST_F(CombatWeaponsTest, AMirroredPartMovesAsTheMirrorImageOfItself) {
    // Without gravity, and high above the ground, whatever moves is moved by the parts themselves.
    Physics::SetGravity({});
    for (const std::string row :
         {"WEAPON_1_2", "WEAPON_1_4", "WEAPON_5_1", "FORCE_PUSH_1 ARMOR_2", "FORCE_ROTATE_1 ARMOR_2", "FORCE_1@90",
          "FORCE_1@180", "WHEEL_1@270", "FORCE_SPRING_1@90 FORCE_1@180"}) {
        SCOPED_TRACE(row);
        Car& left = Place({"ARMOR_10 ARMOR_10 PILOT_1 " + row}, {-8, 5});
        Car& right = Place({"ARMOR_10 ARMOR_10 PILOT_1 " + row}, {8, 5}, 1);
        left.BeginPlay();
        right.BeginPlay();
        const auto leftBodies = left.Owner().GetAllInChildren<Body>();
        const auto rightBodies = right.Owner().GetAllInChildren<Body>();
        const Object& last = leftBodies.back()->Owner();
        // A point half a cell off the centre, so that a turn shows as well as a shift: a wheel
        // spinning on the spot still moves its rim.
        const Vec2 rim = last.WorldPose().ToWorld({0.5f, 0});
        Run(0.3);

        EXPECT_GT((last.WorldPose().ToWorld({0.5f, 0}) - rim).Length(), 0.05f) << "it has to move at all";
        // The bodies pair up by index, as both cars are built from the same rows. Mirrored means x
        // negated and y equal: a point at -7.5 needs its partner at 7.5.
        for (size_t i = 0; i < leftBodies.size(); ++i) {
            const Vec2 a = leftBodies[i]->Owner().WorldPose().ToWorld({0.5f, 0});
            const Vec2 b = rightBodies[i]->Owner().WorldPose().ToWorld({0.5f, 0});
            EXPECT_NEAR(a.x, -b.x, 0.02);
            EXPECT_NEAR(a.y, b.y, 0.02);
        }
        left.Owner().DestroyNow();
        right.Owner().DestroyNow();
    }
}

TEST_F(CombatWeaponsTest, AGunHurtsItsOwnArmourAndWaitsAnewAfterAPause) {
    Car& car = Park({". WEAPON_2_3 ARMOR_10", "PILOT_1 ARMOR_10 ARMOR_10"});
    const SparePartBase& cannon = *car.GetPart(1, 1);
    const float delay = cannon.Owner().Require<SpawnProjectiles>().InitialDelay;

    Run(delay - 0.1);
    car.ToggleSimulation(false);
    Run(1);
    car.ToggleSimulation(true);
    // Resuming twice must not start two clocks: the loss checked below is that of a single shot. A
    // pause also discards the time already waited, so with a delay of 1 the gun would run 0.9 and
    // again 0.9 without firing.
    car.ToggleSimulation(true);
    Run(delay - 0.1);
    EXPECT_EQ(Lost(car.GetPart(2, 1)), 0);
    Run(0.3);
    EXPECT_EQ(Lost(car.GetPart(2, 1)), cannon.MyPart->GetDamage());
    EXPECT_TRUE(InUse("Ball").empty());
}

// Shots do without `Body::Bullet`, which would slow down the whole solver.
TEST_F(CombatWeaponsTest, TheSmallestShotNeverSkipsAThinPartAtTheHighestClosingSpeed) {
    // Its own 24 cells a second, and 40 for each of two cars of nothing but thrusters that cross half the arena.
    constexpr float Speed = 110;
    constexpr int Shots = 20;
    Car& car = Park({"ARMOR_10 PILOT_1 WEAPON_1_3", "ARMOR_10 ARMOR_10 ."});
    const Ref<SparePartBase> knife = car.GetPart(2, 1);
    Run(0.5);
    // One step carries a shot Speed * FixedStep. Shot 0 starts 1 above the knife, shot 10 half a
    // step's way higher and shot 19 almost a whole one.
    for (int i = 0; i < Shots; ++i) {
        // Down onto the tip, each from a little higher, so that the steps fall on different points of the way.
        const Vec2 from = knife->Owner().Position() + Vec2{0.44f, 1 + Speed * Time::FixedStep * float(i) / Shots};
        const Object& shot = *TheObjectPool::Get("Bullet", from, 0);
        // With 1 point a shot the loss counts the hits, so a single miss shows in the total.
        shot.Require<Damage>().Amount = 1;
        shot.Require<Body>().SetVelocity({0, -Speed});
        Run(0.1);
    }
    EXPECT_EQ(Lost(knife), Shots);
}

TEST_F(CombatWeaponsTest, APausePutsOutFlamesAndStopsBladesAndWheels) {
    Car& car = Place({"ARMOR_10 ARMOR_10 WEAPON_3_2", "ARMOR_10 PILOT_1 WEAPON_1_2", "WHEEL_1 WHEEL_1 ."});
    Car& target = Park({"ARMOR_10 ARMOR_10", "ARMOR_10 ARMOR_10", "ARMOR_10 ARMOR_10"}, {3.2f, 0.6f});
    car.BeginPlay();
    const Object& flame = *car.Owner().Find("Flame");
    Run(1.2);
    // Ends the test if the flame is not lit, as its absence later would prove nothing.
    ASSERT_TRUE(flame.Active());

    // Puts positions and losses in one list, to be compared exactly: 3 paused seconds may not
    // change a single number.
    const auto state = [&] {
        std::vector<float> numbers;
        for (const Body* body : car.Owner().GetAllInChildren<Body>()) numbers.push_back(body->Owner().Position().x);
        for (const auto& block : target.ActiveParts) numbers.push_back(float(Lost(block)));
        return numbers;
    };
    car.ToggleSimulation(false);
    const auto paused = state();
    Run(3);
    EXPECT_FALSE(flame.Active());
    EXPECT_EQ(state(), paused);
}

TEST_F(CombatWeaponsTest, DynamiteGoesOffOnceAndTakesOnlyItselfFromItsCar) {
    Car& car = Place({"ARMOR_10 PILOT_1 WEAPON_BOOM_1", "WHEEL_5 WHEEL_5 ."});
    Car& target = Park({"ARMOR_10", "ARMOR_10", "ARMOR_10"}, {4, 0.6f});
    const int damage = car.GetPart(2, 1)->MyPart->GetDamage();
    car.BeginPlay();
    for (int i = 0; i < 120 && car.GetPart(2, 1); ++i) Frame();
    Run(0.3);

    EXPECT_EQ(car.ActiveParts.size(), 4u);
    // Of the pilot's three neighbours, the armour and the wheel below it remain.
    EXPECT_EQ(car.GetPart(1, 1)->Connections.Neighbors.size(), 2u);
    EXPECT_EQ(Lost(target.GetPart(0, 1)), 2 * damage) << "the hit and the blast";
    EXPECT_EQ(Lost(target.GetPart(0, 2)), damage);
}

}  // namespace

}  // namespace Korvex
