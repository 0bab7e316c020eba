/*
 * Checks each kind of joint between a fixed base and a movable piece. Every test runs twice, in a
 * plain rig and in one mirrored along x, so joints have to cope with negative scale. Place reads
 * the position inside the rig and is the same in both, whereas turns, speeds and gravity are in
 * world terms and take Side where the mirror reverses them.
 */
#include "tests/engine/PhysicsTest.h"

using namespace Engine;

namespace {

/// A piece on a fixed base, in a rig that is plain or mirrored, without gravity.
class PhysicsJointTest : public PhysicsTest, public testing::WithParamInterface<float> {
protected:
    // The order of these members matters: the scale of the rig needs Side, and both bodies need
    // the rig.
    const float Side = GetParam();
    Object& Rig = Object::Create("Rig").SetLocalScale({Side, 1});
    Body& Base = Block("Base", {}, Shape::Box({1, 1}), &Rig);
    Body& Piece = Block("Piece", {2, 0}, Shape::Box({1, 1}), &Rig);

    PhysicsJointTest() {
        Physics::SetGravity({});
        // Keeps the base still under the joint's pull, so only the piece moves.
        Base.Type = Body::Kind::Kinematic;
    }

    /// As it would be in the plain rig.
    Vec2 Place() const { return Piece.Owner().LocalPosition(); }
};

INSTANTIATE_TEST_SUITE_P(PlainAndMirrored, PhysicsJointTest, testing::Values(1.f, -1.f));

TEST_P(PhysicsJointTest, AWheelTurnsClockwiseAndTravelsAlongItsAxis) {
    auto& joint = Join<WheelJoint>(Base, Piece);
    joint.Motor = {90, 100};
    // Only the direction counts: {3, 4} becomes {0.6, 0.8}. The strong gravity drives the wheel to
    // the end of its travel, {2, 0} - 0.5 * {0.6, 0.8} = {1.7, -0.4}.
    joint.Axis = {3, 4};
    joint.Travel = 0.5f;
    Physics::SetGravity({0, -2000});
    Run(0.5);
    EXPECT_NEAR(Piece.AngularVelocity(), -90, 0.5);
    EXPECT_TRUE(Near(Place(), {1.7f, -0.4f}, 0.02f));

    joint.Motor.Speed = -30;
    Physics::SetGravity({});
    Run(0.5);
    EXPECT_NEAR(Piece.AngularVelocity(), 30, 0.5);
    EXPECT_TRUE(Near(Place(), {2, 0}, 0.02f));
}

TEST_P(PhysicsJointTest, AHingeTurnsItsPieceAboutTheAnchorUpToItsLimits) {
    auto& joint = Join<HingeJoint>(Piece, Base);
    // In the piece's own space, which puts the pivot at {1, 0} in the rig.
    joint.Anchor = {-1, 0};
    joint.Limits = Vec2{-30, 90};
    joint.Motor = {180 * Side, 1000};
    Run(1);
    EXPECT_NEAR(Turn(Piece.Owner()), -30 * Side, 3);

    // Now runs to the other limit. At 90 degrees the piece stands straight above the pivot, at {1,
    // 1}.
    joint.Motor.Speed *= -1;
    Run(1);
    EXPECT_TRUE(Near(Place(), {1, 1}, 0.06f));
}

TEST_P(PhysicsJointTest, ASpringKeepsToItsRailAndComesBack) {
    auto& joint = Join<SpringJoint>(Piece, Base);
    joint.Axis = {1, 0};
    joint.Travel = {-0.1f, 0.4f};
    Piece.AddAngularImpulse(1);
    // Pushes outwards in either rig, up to 2 + 0.4. The pull along y and the spin given before
    // must have no effect.
    Physics::SetGravity({1000 * Side, -50});
    Run(0.5);
    EXPECT_TRUE(Near(Place(), {2.4f, 0}, 0.02f));
    EXPECT_NEAR(Turn(Piece.Owner()), 0, 1);

    Physics::SetGravity({});
    Run(1);
    EXPECT_TRUE(Near(Place(), {2, 0}, 0.02f));
}

TEST_P(PhysicsJointTest, ARelativeJointPullsAlongItsOwnAxesAtRest) {
    Base.Owner().SetLocalRotation(180);
    Piece.Owner().SetLocalRotation(90);
    auto& joint = Join<RelativeJoint>(Piece, Base);
    Run(1);
    EXPECT_TRUE(Near(Place(), {2, 0}, 0.01f));

    // The piece was turned by 90 degrees, so its x is the rig's y and its y the rig's -x: {2, 0} +
    // {-0.5, 1} = {1.5, 1}.
    joint.LinearOffset = {1, 0.5f};
    joint.AngularOffset = 20;
    Run(1);
    EXPECT_TRUE(Near(Place(), {1.5f, 1}, 0.01f));
    // The mirror flips the starting turn but not the offset: 110 in the plain rig, -70 in the
    // mirrored one.
    EXPECT_NEAR(Turn(Piece.Owner()), 90 * Side + 20, 0.5);
}

TEST_P(PhysicsJointTest, AWeldHoldsUntilBothItsJointsAreGoneAndThenTheBodiesCollide) {
    // Puts the piece right on top of the base, where they would collide if the weld did not
    // prevent it.
    Piece.Owner().SetLocalPosition({0.2f, 1});
    auto& ear = Piece.Owner().Add<Ear>();
    auto& first = Join<FixedJoint>(Piece, Base);
    auto& second = Join<FixedJoint>(Base, Piece);
    Physics::SetGravity({0, 10});
    Run(0.1);
    // The second joint, made with the ends swapped, must go on holding the piece and keeping the
    // pair from colliding.
    first.Remove();
    Run(1);
    EXPECT_TRUE(Near(Place(), {0.2f, 1}, 0.01f));
    EXPECT_EQ(ear.Heard, Lines{});

    second.Remove();
    Run(1);
    // Gravity points up here, so a freed piece rises by about 5 in a second.
    EXPECT_GT(Place().y, 4);
    EXPECT_EQ(ear.Heard, Lines{"hit Base"});
}

}  // namespace
