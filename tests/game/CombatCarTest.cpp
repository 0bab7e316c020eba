/*
 * Takes a combat car through its life in a test arena, from welding its parts to flying apart,
 * along with the health bars, walls and camera around it. Park and Place build a car from rows of
 * part names, the top row first, so GetPart(0, 0) is the first name of the last row. A car from
 * Place waits for the test's own BeginPlay, which leaves room to change it before. Run and Frame
 * let time pass, so a check straight after a call sees its immediate effect.
 */
#include "engine/Render/Camera.h"
#include "framework/ObjectPool/TheObjectPool.h"
#include "game/Combat/Camera/CameraShake.h"
#include "game/Combat/Camera/CombatCamera.h"
#include "game/Combat/CarShadow.h"
#include "game/Combat/CombatConstants.h"
#include "game/Combat/DamageSystem/Damage.h"
#include "game/Combat/Environment/CombatEnvironment.h"
#include "game/Combat/SpareParts/SparePartWheel.h"
#include "game/Combat/SpareParts/UI/UISparePartBase.h"
#include "game/Combat/VFX/VFXRagdollChar.h"
#include "tests/game/ArenaTest.h"

namespace Korvex {

namespace {

using CombatCarTest = ArenaTest;

size_t Welds(const Car& car) {
    return car.Owner().GetAllInChildren<FixedJoint>().size();
}

TEST_F(CombatCarTest, OnlyFacingConnectorsAreWeldedAndALostPartTakesItsWeldsAlong) {
    // The wheel has no connector towards the box beside it.
    Car& car = Park({"PILOT_1 ARMOR_2", "WHEEL_1 ARMOR_2"});
    // Three joined pairs with two welds each: pilot and wheel, pilot and upper box, upper box and
    // lower box. Losing the upper box leaves only the first pair, hence the 2 below. The lower box
    // stays active, but is no longer joined to the pilot.
    EXPECT_EQ(Welds(car), 6u);
    EXPECT_EQ(car.GetPart(-1, 0), nullptr);
    EXPECT_EQ(car.GetPart(0, 2), nullptr);

    int partsLost = 0;
    car.EventOnPartDestroy.Subscribe(this, [&] { ++partsLost; });
    car.EventOnCarDestroyed.Subscribe(this, [](Car&) { ADD_FAILURE(); });
    const Ref<SparePartBase> corner = car.GetPart(1, 1);
    // Leaves exactly 1 point of health, so the next hit kills. The hit and the destroy call after
    // that one must not raise the event again.
    corner->MyHealth->DeltaHealth(1 - corner->MyHealth->MaxHealth);
    EXPECT_EQ(partsLost, 0);
    corner->MyHealth->DeltaHealth(-1);
    corner->MyHealth->DeltaHealth(-1);
    corner->DestroySparePart();
    Frame();

    EXPECT_EQ(partsLost, 1);
    EXPECT_FALSE(corner);
    EXPECT_EQ(Welds(car), 2u);
    EXPECT_EQ(car.ActiveParts.size(), 3u);
    EXPECT_EQ(car.PartsJoinedToPilot().size(), 2u);
}

TEST_F(CombatCarTest, ADeadPilotEndsTheCarWhichFliesApart) {
    Car& car = Park({"ARMOR_2 PILOT_1 ARMOR_2", "WHEEL_1 . WHEEL_1"});
    Run(0.5);
    int ends = 0;
    car.EventOnCarDestroyed.Subscribe(this, [&](Car& ended) {
        ++ends;
        ended.Explode();
    });
    car.GetPart(1, 1)->DestroySparePart();

    // Read before any time passes, so these are the speeds of the launch itself. It has to point
    // within 31 degrees of straight up, from 59 to 121.
    for (SparePartBase* part : car.ActiveParts) {
        for (Body* body : part->MyRigidBodies) {
            EXPECT_NEAR(body->Velocity().Length(), car.ExplodeForce, 0.5);
            EXPECT_NEAR(body->Velocity().Degrees(), 90, 31);
        }
    }
    Run(0.4);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Welds(car), 0u);
    EXPECT_FALSE(car.MyShadow->Owner().Active());
    EXPECT_EQ(InUse(CombatPool::PilotDestroy).size(), 1u);

    const Object& ragdoll = car.VFXRagdolCharOnDestroy->Owner();
    EXPECT_EQ(View->TGroup->Members.back().Target.Get(), &ragdoll);
    car.EndPlay();
    const Vec2 frozenAt = ragdoll.Position();
    Run(0.2);
    // Still above 3, so the ragdoll was in mid-air at EndPlay and its standstill is not that of a
    // body come to rest.
    EXPECT_GT(frozenAt.y, 3);
    EXPECT_EQ(ragdoll.Position(), frozenAt);
}

TEST_F(CombatCarTest, AnEmptyPoolCostsOnlyTheEffect) {
    // Empties the pool until it gives null, so that the end of the car finds no ragdoll.
    while (TheObjectPool::Get(CombatPool::Ragdoll, true)) {
    }
    Car& car = Park({"PILOT_1 ARMOR_2"});
    bool ended = false;
    car.EventOnCarDestroyed.Subscribe(this, [&](Car&) {
        ended = true;
        car.Explode();
    });
    car.DestroyCar();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(car.ActiveParts.empty());
    EXPECT_FALSE(car.VFXRagdolCharOnDestroy);
}

TEST_F(CombatCarTest, EveryEngineSpeedsUpEveryWheelWhateverTheirOrder) {
    Car& car = Place({"FORCE_ENGINE_1 PILOT_1 FORCE_ENGINE_2", "WHEEL_1 . WHEEL_2"}, {}, 1);
    std::swap(car.ActiveParts.front(), car.ActiveParts.back());
    car.BeginPlay();

    // Each factor is a percentage, so the product is divided by 100 twice: 120 and 150 would give
    // 1.8.
    const float boost =
        car.GetPart(0, 1)->MyPart->GetMotorSpeedMF() * car.GetPart(2, 1)->MyPart->GetMotorSpeedMF() / 1e4f;
    for (const SparePartWheel* wheel : car.Owner().GetAllInChildren<SparePartWheel>()) {
        EXPECT_FLOAT_EQ(wheel->WJoint->Motor.Speed, -boost * float(wheel->MyPart->GetMotorSpeed()));
        EXPECT_GT(wheel->Owner().Position().y, 0.5f) << "lifted out of the ground";
    }
}

TEST_F(CombatCarTest, AHealthBarIsUprightAndUnmirroredOnAnyPart) {
    Car& car = Park({"WEAPON_1_3@90", "PILOT_1"}, {0, 0.6f}, 1);
    SparePartBase& knife = *car.GetPart(0, 1);
    knife.MyHealth->DeltaHealth(7 - knife.MyHealth->MaxHealth);

    EXPECT_NEAR(knife.UI->Owner().Right().x, 1, 1e-4);
    EXPECT_GT(knife.UI->Owner().WorldScale().x, 0);
    EXPECT_EQ(knife.UI->HPLabel->Value, "7");
    EXPECT_FLOAT_EQ(knife.UI->HPSlider->Value(), 7.f / float(knife.MyHealth->MaxHealth));
}

TEST_F(CombatCarTest, ATriggerHurtsOnEntryAndThenEveryPeriodAndAnewWhenRelit) {
    Car& car = Park({"PILOT_1 ARMOR_10"});
    Object& fire = Build([](Object& object) {
        object.Layer = CombatLayer::Harm;
        object.Add<Collider>(Shape::Circle(3)).IsTrigger = true;
        object.Add<Damage>();
    });
    Run(1.2);
    // Three hits of 10 in 1.2 seconds, one on entry and two from the period, counted for each part
    // by itself. The 3 frames after relighting are too short for a period, so the step to 40 is a
    // fresh entry.
    EXPECT_EQ(Lost(car.GetPart(0, 0)), 30);
    EXPECT_EQ(Lost(car.GetPart(1, 0)), 30);

    fire.SetActive(false);
    Frame(2);
    fire.SetActive(true);
    Frame(3);
    EXPECT_EQ(Lost(car.GetPart(0, 0)), 40);
}

TEST_F(CombatCarTest, TheWallsCloseInAndTheirSpikesComeOutOnceInTime) {
    const EnvironmentSideBorder& wall = *Environment->SideBorders[0];
    const Object& spikes = wall.Spikes->Owner();
    const float start = wall.Owner().Position().x;
    Car& car = Park({"PILOT_1"}, {start + 0.6f, 0.6f});
    const Ref<SparePartBase> pilot = car.GetPart(0, 0);

    Environment->BeginPlay();
    // The match time is handed in, not waited for. Just before the limit the wall already pushes
    // the pilot along, but does no harm.
    Environment->OnMatchTime(Environment->SideSafeTime - 0.1f);
    Run(2);
    EXPECT_NEAR(wall.Owner().Position().x, start + 2 * wall.MoveSpeed.x, 0.01);
    EXPECT_GT(pilot->Owner().Position().x, wall.Owner().Position().x + 0.4f);
    EXPECT_EQ(Lost(pilot), 0);

    Environment->OnMatchTime(Environment->SideSafeTime);
    Run(3);
    EXPECT_FALSE(pilot);

    Environment->EndPlay();
    Environment->OnMatchTime(Environment->SideSafeTime + 1);
    Run(1.1);
    EXPECT_FALSE(spikes.Active());
    EXPECT_EQ(Environment->GetPlayerPos(2), Vec2{});
}

TEST_F(CombatCarTest, TheCameraShowsBothCarsWholeAndStopsShakingInTime) {
    const std::vector<std::string> longTail{"ARMOR_2 . . . . . . .", "ARMOR_2 . . . . . . .",
                                            "ARMOR_2 ARMOR_2 ARMOR_2 ARMOR_2 ARMOR_2 ARMOR_2 ARMOR_2 PILOT_1"};
    const std::vector<Ref<Car>> cars{Park(longTail, {-9, 0.6f}), Park(longTail, {9, 0.6f}, 1)};
    View->BeginPlay(cars);
    CameraShake::Shake(1, 0.5f);
    Run(0.4);
    EXPECT_EQ(View->CombatVCam->Noise->Amplitude, 1);
    Run(3);
    EXPECT_EQ(View->CombatVCam->Noise->Amplitude, 0);

    // Size is half the height of the view, so this is half its width. It has to reach past the
    // cars' starts at 9 by half a cell, yet not grow much wider.
    const float halfWidth = Camera::Main()->Size * Camera::Main()->Aspect();
    EXPECT_GT(halfWidth, 9.5f);
    EXPECT_LT(halfWidth, 12);
}

}  // namespace

}  // namespace Korvex
