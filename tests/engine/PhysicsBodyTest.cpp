/*
 * Checks how bodies answer to impulses, forces, being moved by hand and bad input. Most tests
 * switch gravity off so that speeds and distances can be worked out exactly. The numbers rest on a
 * physics step of 0.02 s and a frame of 1/60 s, so a frame may pass without a step. An Ear on an
 * object collects the contacts and triggers it is told of.
 */
#include "tests/engine/PhysicsTest.h"

using namespace Engine;

using PhysicsBodyTest = PhysicsTest;

TEST_F(PhysicsBodyTest, ForcesLastOneWholeStepAndTriggersWeighNothing) {
    Physics::SetGravity({});
    Body& body = Block("Block", {}, Shape::Box({2, 1}));
    body.Mass = 4;
    body.InertiaScale = 3;
    body.AngularDrag = 0;
    // Far off centre and larger than the block: if a trigger had weight, switching it on would
    // shift the centre of mass and slow the spin.
    Object& flame = Trigger("Flame", {5, 0}, Shape::Box({8, 2}), &body.Owner()).SetActive(false);

    // 5 / 5 is one radian per second, hence RadToDeg.
    body.AddAngularImpulse(5);  // its inertia is 3 * 4 * (2² + 1²) / 12
    EXPECT_NEAR(body.AngularVelocity(), RadToDeg, 0.01);
    flame.SetActive(true);
    Run(1);
    EXPECT_NEAR(Turn(body.Owner()), RadToDeg, 0.1);
    EXPECT_TRUE(Near(body.Owner().Position(), {}, 1e-4f));

    body.AddAngularImpulse(-5);
    // 200 / 4 = 50 per second squared, held for one step of 0.02 s, gives a speed of 1. The force
    // is gone after that, however long the run.
    body.AddForce({200, 0});
    Run(0.1);
    EXPECT_TRUE(Near(body.Velocity(), {1, 0}, 1e-4f));

    // Turned by 90 degrees, the force points along y: 8 / 4 = 2 per second squared for one second,
    // on top of the speed of 1 along x.
    body.Owner().SetRotation(90).Add<ConstantForce>().RelativeForce = {8, 0};
    Run(1);
    EXPECT_TRUE(Near(body.Velocity(), {1, 2}, 1e-3f));
}

TEST_F(PhysicsBodyTest, APooledShotForgetsItsVelocityAndNeverTunnels) {
    Physics::SetGravity({});
    Block("Plate", {10, 0}, Shape::Box({0.05f, 4}));
    Body& shot = Block("Shot", {}, Shape::Circle(0.05f));
    shot.Bullet = true;
    shot.Mass = 0.1f;
    auto& ear = shot.Owner().Add<Ear>();
    ear.OnHit = [&] { shot.Owner().SetActive(false); };
    shot.AddImpulse({0, 5});
    Run(0.1);

    // Switching off and on must drop the 5 / 0.1 = 50 upward speed, or the velocity below would be
    // {300, 50}.
    shot.Owner().SetActive(false).SetActive(true).SetPosition({});
    // 30 / 0.1 = 300, or 6 units in a step, against a plate 0.05 thick. Without continuous checks
    // the shot would jump over it.
    shot.AddImpulse({30, 0});
    EXPECT_TRUE(Near(shot.Velocity(), {300, 0}, 0.01f));
    Run(0.2);
    EXPECT_EQ(ear.Heard, Lines{"hit Plate"});
    EXPECT_TRUE(Near(ear.Point, {10, 0}, 0.1f));
    EXPECT_NEAR(ear.Speed, 300, 1);
}

TEST_F(PhysicsBodyTest, NestedBodiesMoveOnTheirOwnAndAreDrawnSmoothly) {
    Physics::SetGravity({});
    Object& outer = Object::Create("Outer");
    Body& inner = Block("Inner", {0, 3}, Shape::Box({1, 1}), &outer);  // enters before the body above it
    Body& resting = Block("Resting", {0, -3}, Shape::Box({1, 1}), &outer);
    // Neither child is carried along by this body: each keeps its own world motion, and the
    // resting one stays where it is.
    outer.Add<Body>().SetVelocity({6, 0});
    inner.SetVelocity({-6, 0});
    Run(1);
    EXPECT_TRUE(Near(inner.Owner().Position(), {-6, 3}, 0.01f));
    EXPECT_TRUE(Near(resting.Owner().Position(), {0, -3}, 0.01f));

    // The drawn pose has to move by 6 / 60 = 0.1 in every frame, though the steps come at a
    // different rate.
    for (int frame = 0; frame < 12; ++frame) {
        const Vec2 before = inner.Owner().DrawnPose().Position;
        Frame();
        EXPECT_TRUE(Near(inner.Owner().DrawnPose().Position - before, {-0.1f, 0}, 1e-3f));
    }

    // A position set by hand is a jump: the drawn pose must not glide there, yet the velocity of
    // -6 is kept, so a second later x is 44.
    inner.Owner().SetPosition({50, 50});
    Frame();
    EXPECT_TRUE(Near(inner.Owner().DrawnPose().Position, {50, 50}, 0.2f));
    Run(1);
    EXPECT_TRUE(Near(inner.Owner().Position(), {44, 50}, 0.2f));
}

TEST_F(PhysicsBodyTest, AKinematicWallPushesASleeperAndItsSlidingSpikesReportItOnce) {
    Ground();
    Body& crate = Block("Crate", {1.5f, 0.5f});
    Body& wall = Block("Wall", {0, 3.1f}, Shape::Box({1, 6}));
    wall.Type = Body::Kind::Kinematic;
    // The spikes start level with the wall, 0.5 short of the crate. Sliding out by 1 makes them
    // overlap it, and they stay ahead of the wall while it pushes, so one "enter" and no "exit" is
    // due.
    Object& spikes = Trigger("Spikes", {}, Shape::Box({1, 6}), &wall.Owner());
    auto& ear = spikes.Add<Ear>();
    Run(2);
    EXPECT_EQ(ear.Heard, Lines{});

    for (int frame = 1; frame <= 60; ++frame) {
        spikes.SetLocalPosition({frame / 60.f, 0});
        Frame();
    }
    for (int frame = 1; frame <= 180; ++frame) {
        wall.Owner().SetPosition({frame / 60.f, 3.1f});
        Frame();
        EXPECT_EQ(wall.Owner().DrawnPose().Position, wall.Owner().Position());
    }
    Run(1);
    EXPECT_EQ(ear.Heard, Lines{"enter Crate"});
    // The wall stops at x = 3 with its face at 3.5, so the crate's centre is at 4 or slightly
    // beyond.
    EXPECT_TRUE(Near(crate.Owner().Position(), {4.2f, 0.5f}, 0.25f));
    EXPECT_EQ(wall.Velocity(), Vec2{});
}

TEST_F(PhysicsBodyTest, BadValuesAreOneErrorLineEach) {
    const float nan = std::nanf("");
    // Each entry breaks one rule: flat or empty shapes, zero scale or mass, positions and impulses
    // that are not numbers, a joint from a body to itself, a layer out of range.
    const std::function<void()> faults[] = {
        [] {
            Block("Flat", {}, Shape::Box({1, 0}));
        },
        [] {
            Block("Line", {}, Shape::Polygon({{0, 0}, {1, 1}, {2, 2}}));
        },
        [] { Block("Empty", {}, Shape::Polygon({})); },
        [] { Block("Shrunk", {}).Owner().SetLocalScale(0); },
        [] { Block("Weightless", {}).Mass = 0; },
        [&] {
            Block("Nowhere", {nan, 0});
        },
        [&] {
            Solid("Nowhere", {nan, 0});
        },
        [&] {
            Block("Kicked", {}).AddImpulse({nan, 0});
        },
        [&] {
            Body& body = Block("Lost", {});
            Run(0.1);
            body.Owner().SetPosition({0, nan});
        },
        [] {
            Body& body = Block("Selfish", {});
            Join<FixedJoint>(body, body);
        },
        [] { Physics::SetLayersCollide(0, 16, false); },
    };
    for (const auto& fault : faults) {
        fault();
        // Several steps pass, and earlier culprits are still around, so a complaint repeated on
        // each step would push the count over 1. The count also relies on Errors() starting empty
        // after each read.
        Run(0.2);
        EXPECT_EQ(Errors().size(), 1u) << "fault " << &fault - faults;
    }
}
