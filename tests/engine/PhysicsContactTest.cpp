/*
 * Checks who is told about contacts and triggers, how often, and which pairs are kept apart.
 * Scenes are built from solids, blocks and triggers, and the Ears on them record lines such as
 * "hit Ground" or "enter Crate". The expected lists are exact, so a repeated or lost notification
 * fails a test. Counts of stays rest on 50 physics steps a second.
 */
#include "tests/engine/PhysicsTest.h"

using namespace Engine;

using PhysicsContactTest = PhysicsTest;

TEST_F(PhysicsContactTest, ALandingIsHeardOnceByBothSidesAndByTheBodyAbove) {
    auto& ground = Ground().Add<Ear>();
    Object& crate = Object::Create("Crate").SetPosition({0, 2});
    // The body has no collider of its own. It hears through the foot below it, while the ground is
    // told the name of the foot and not of the crate.
    crate.Add<Body>();
    auto& foot = Solid("Foot", {}, Shape::Box({1, 1}), &crate).Add<Ear>();
    auto& body = crate.Add<Ear>();
    auto& deaf = crate.Add<Ear>();
    deaf.SetEnabled(false);
    Run(2);
    EXPECT_EQ(ground.Heard, Lines{"hit Foot"});
    EXPECT_EQ(foot.Heard, Lines{"hit Ground"});
    EXPECT_EQ(body.Heard, Lines{"hit Ground"});
    EXPECT_EQ(deaf.Heard, Lines{});

    // Lifts the crate off, so coming down again counts as a new hit.
    crate.Require<Body>().AddImpulse({0, 3});
    Run(1);
    EXPECT_EQ(foot.Heard.size(), 2u);
}

TEST_F(PhysicsContactTest, TouchesShorterThanAStepAreHeard) {
    Physics::SetGravity({});
    Solid("Wall", {10, 0});
    Trigger("Gate", {5, 0}, Shape::Box({0.2f, 2}));
    Body& ball = Block("Ball", {}, Shape::Circle(0.2f));
    ball.Owner().Require<Collider>().Bounciness = 1;
    // 100 a second is 2 units a step, while ball and gate overlap for just 0.6 units, so both
    // "enter" and "exit" fall within one step. Full bounciness sends the ball back through the
    // gate for the second pair.
    ball.SetVelocity({100, 0});
    auto& ear = ball.Owner().Add<Ear>();
    Run(0.3);
    EXPECT_EQ(ear.Heard, (Lines{"enter Gate", "exit Gate", "hit Wall", "enter Gate", "exit Gate"}));
}

TEST_F(PhysicsContactTest, AShotThatRemovesItselfInItsContactHitsOnlyOnce) {
    const std::function<void(Object&)> removals[] = {[](Object& shot) { shot.SetActive(false); },
                                                     [](Object& shot) { shot.DestroyNow(); },
                                                     [](Object& shot) { shot.SetActive(false).SetActive(true); }};
    for (const auto& remove : removals) {
        Restart();
        // The two solids lie on either side of x = 0, so the falling shot meets both at once.
        // Whichever contact comes first removes it, and the other must then stay silent on both
        // sides.
        auto& left = Solid("Left", {-0.5f, 0}).Add<Ear>();
        auto& right = Solid("Right", {0.5f, 0}).Add<Ear>();
        Body& shot = Block("Shot", {0, 2});
        // Gives the shot a joint, so that removing it mid-contact also has to deal with a
        // connected body.
        Join<FixedJoint>(Block("Tail", {0, 3}), shot);
        int hits = 0;
        shot.Owner().Add<Ear>().OnHit = [&] {
            ++hits;
            // Moved away first, because the third removal switches the shot on again at once and
            // it would otherwise land a second time.
            remove(shot.Owner().SetPosition({20, 0}));
        };
        Run(1);
        EXPECT_EQ(hits, 1);
        // Counts only the shot, as the tail may go on to fall on the same solids.
        EXPECT_EQ(std::ranges::count(left.Heard, "hit Shot") + std::ranges::count(right.Heard, "hit Shot"), 1);
    }
}

TEST_F(PhysicsContactTest, TriggersStayOnSleepersAndEndWhenTheOtherSideGoes) {
    Object& ground = Ground();
    Body& crate = Block("Crate", {0, 0.5f});
    auto& dust = Trigger("Dust", {0, -0.5f}, Shape::Circle(0.2f), &crate.Owner()).Add<Ear>();
    // Long enough for the crate to come to rest, so the flame appears around a sleeping body.
    Run(2);
    auto& flame = Trigger("Flame", {0, 1}, Shape::Circle(0.5f)).Add<Ear>();
    Run(1);
    EXPECT_EQ(flame.Heard, Lines{"enter Crate"});
    // Of the 50 steps in that second, the first is the "enter" and the other 49 are stays.
    EXPECT_EQ(flame.Stays, 49);

    ground.SetActive(false);
    // Two frames last 0.033 s and so contain at least one step of 0.02 s.
    Frame(2);
    // Checked before the crate goes, since the dust is its child and is destroyed with it.
    EXPECT_EQ(dust.Heard, (Lines{"enter Ground", "exit Ground"}));
    crate.Owner().Destroy();
    Frame(2);
    EXPECT_EQ(flame.Heard, (Lines{"enter Crate", "exit Crate"}));
}

TEST_F(PhysicsContactTest, LayersIgnoresAndFamiliesKeepCollidersApart) {
    struct Case {
        const char* Name;
        bool Meet;
        // Called once both colliders exist but before the first step, so the rules are in force
        // when the crate starts to fall.
        std::function<void(Collider& floor, Collider& crate, Object& family)> Arrange;
    };
    const Case cases[] = {
        {"one family, nobody spares", true, [](auto&, auto&, auto&) {}},
        {"one spares", false, [](auto& floor, auto&, auto&) { floor.SparesFamily = true; }},
        {"another family", true,
         [](Collider& floor, Collider& crate, auto&) {
             // Both spare their family, but the crate now has a nearer one of its own, so the two
             // no longer share one and meet.
             floor.SparesFamily = crate.SparesFamily = true;
             crate.Owner().Add<CollisionFamily>();
         }},
        {"layers", false,
         [](auto&, auto& crate, auto&) {
             crate.Owner().Layer = 9;
             Physics::SetLayersCollide(9, 0, false);
         }},
        {"ignored while inactive", false,
         [](auto& floor, auto& crate, auto& family) {
             family.SetActive(false);
             // Set while both are inactive and asked for in reverse order: the pair has no
             // direction, and it must survive being switched on.
             Physics::IgnoreCollision(floor, crate);
             EXPECT_TRUE(Physics::IgnoresCollision(crate, floor));
             family.SetActive(true);
         }},
    };
    for (const bool trigger : {false, true}) {
        Restart();
        for (const Case& test : cases) {
            Object& family = Object::Create("Family");
            family.Add<CollisionFamily>();
            auto& floor = Solid("Floor", {}, Shape::Box({1, 1}), &family).Require<Collider>();
            floor.IsTrigger = trigger;
            Object& crate = Block("Crate", {0, 1.2f}, Shape::Box({1, 1}), &family).Owner();
            auto& ear = crate.Add<Ear>();
            test.Arrange(floor, crate.Require<Collider>(), family);
            Run(0.5);
            EXPECT_EQ(!ear.Heard.empty(), test.Meet) << test.Name;
            // A crate held by the floor rests at y = 1, while one that passes through is below 0.9
            // by now. A trigger is heard but holds nothing, hence the second condition.
            EXPECT_EQ(crate.Position().y > 0.9f, test.Meet && !trigger) << test.Name;
            family.DestroyNow();
        }
    }
}
