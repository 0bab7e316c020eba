/*
 * Builds vehicles out of jointed cells and checks that they drive, pause and crash predictably.
 * Assemble turns rows of characters into cells, joins the neighbours, places the whole and then
 * wakes it; the tests run the simulation and compare cell poses by index. Cells and Slots are
 * filled together in AddCell, so an index means the same cell in both, and in two vehicles made
 * from the same rows.
 */
#include "tests/engine/PhysicsTest.h"

using namespace Engine;

namespace {

class PhysicsVehicleTest : public PhysicsTest {
protected:
    // Cells holds one body per character; Bodies also holds the wheels, so a pause has to go
    // through Bodies to stop the whole vehicle.
    struct Vehicle {
        std::vector<Body*> Cells, Bodies;
        std::vector<Vec2> Slots;

        void SetSimulated(bool simulated) const {
            for (Body* body : Bodies) body->SetSimulated(simulated);
        }
        /// How far the worst cell is from its place, as the first cell sees it.
        float Flex() const {
            float flex = 0;
            for (size_t i = 0; i < Cells.size(); ++i) {
                // Measured in the first cell's own frame, so driving and turning as a whole add
                // nothing. The first cell itself gives 0.
                const Vec2 seen = Cells[0]->Owner().WorldPose().ToLocal(Cells[i]->Owner().Position());
                flex = std::max(flex, (seen - (Slots[i] - Slots[0])).Length());
            }
            return flex;
        }
    };

    /// Put together as a combat car is: joined while inactive, then mirrored, moved, and activated cell by cell.
    /// In the rows, top first, '#' is a block, '>' a wedge and 'o' a driven wheel.
    static Vehicle Assemble(const Lines& rows, float x, float side, float motorSpeed = 400) {
        Object& root = Object::Create("Vehicle");
        root.Add<CollisionFamily>();
        Vehicle vehicle;
        for (size_t row = 0; row < rows.size(); ++row) {
            for (size_t column = 0; column < rows[row].size(); ++column) {
                if (rows[row][column] == ' ') continue;
                // Rows are read top first while y grows upward. In a three-row plan, row 0 gets y
                // = 2 and row 2 gets y = 0.
                const Vec2 slot{float(column), float(rows.size() - 1 - row)};
                AddCell(vehicle, root.AddChild("Cell").SetActive(false).SetLocalPosition(slot), rows[row][column],
                        motorSpeed * side);
            }
        }
        for (Collider* collider : root.GetAllInChildren<Collider>()) collider->SparesFamily = true;
        for (Body* a : vehicle.Cells) {
            for (Body* b : vehicle.Cells) {
                // Exact comparison works because the cells still stand on whole numbers; it has to
                // come before the root is moved to a fractional height. A diagonal neighbour gives
                // 2 and the cell itself 0, so neither is joined. Each neighbouring pair is met in
                // both orders and gets two joints, one owned by either side.
                if ((a->Owner().Position() - b->Owner().Position()).SqrLength() == 1) Join<FixedJoint>(*a, *b);
            }
        }
        // The lowest wheel point is 0.8 - 0.2 - 0.55 = 0.05 above the ground, so the vehicle drops
        // very little at the start.
        root.SetLocalScale({side, 1}).SetPosition({x * side, 0.8f});
        for (Body* cell : vehicle.Cells) cell->Owner().SetActive(true);
        vehicle.Bodies = root.GetAllInChildren<Body>();
        return vehicle;
    }

    static void AddCell(Vehicle& vehicle, Object& cell, char kind, float motorSpeed) {
        auto& body = cell.Add<Body>();
        body.InertiaScale = 8;
        vehicle.Cells.push_back(&body);
        vehicle.Slots.push_back(cell.LocalPosition());
        if (kind == '#') cell.Add<Collider>(Shape::Box({1, 1}));
        if (kind == '>') cell.Add<Collider>(Shape::Polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}}));
        if (kind != 'o') return;

        Body& wheel = Block("Wheel", {0, -0.2f}, Shape::Circle(0.55f), &cell);
        wheel.Owner().Require<Collider>().Friction = 2;
        // Reaches 0.1 beyond the tyre, so it overlaps the ground that the wheel rolls on.
        Trigger("Dust", {}, Shape::Circle(0.65f), &wheel.Owner());
        auto& joint = Join<WheelJoint>(body, wheel);
        joint.Motor = {motorSpeed, 60};
        joint.Frequency = 12;
        joint.Travel = 0.2f;
    }

    const Lines Buggy{"##  ", "###>", "o  o"};
};

TEST_F(PhysicsVehicleTest, AMirroredVehicleRunsAsTheMirrorImage) {
    std::vector<Pose> poses[2];
    for (const float side : {1.f, -1.f}) {
        Restart();
        Ground();
        Solid("Ramp", {}, Shape::Polygon({{0, 0}, {12, 0}, {12, 2}})).SetLocalScale({side, 1});
        const Vehicle vehicle = Assemble(Buggy, -6, side);
        Run(3);
        for (Body* cell : vehicle.Cells) poses[side < 0].push_back(cell->Owner().WorldPose());
    }
    EXPECT_GT(poses[0][0].Position.x, 2);
    // The ramp rises 2 over 12, which is about 9.5 degrees. Together with the check on x this
    // proves that the car drove onto it, so two parked cars can't pass as mirror images.
    EXPECT_NEAR(std::remainder(poses[0][0].Rotation(), 360), 9.5, 2);
    for (size_t i = 0; i < poses[0].size(); ++i) {
        EXPECT_TRUE(Near(poses[1][i].Position * Vec2{-1, 1}, poses[0][i].Position, 0.02f));
        // A mirror image turns the other way: (cos, sin) becomes (cos, -sin), so y changes sign
        // here, whereas for positions it is x.
        EXPECT_TRUE(Near(poses[1][i].Right() * Vec2{1, -1}, poses[0][i].Right(), 0.01f));
    }
}

TEST_F(PhysicsVehicleTest, APauseChangesNothingAndRepeatsNoContact) {
    const auto play = [&](double pause, bool shotInFlight) {
        Restart();
        auto& ground = Ground().Add<Ear>();
        const Vehicle vehicle = Assemble(Buggy, 0, 1);
        Run(1);
        // The shot is not among the vehicle's bodies, so it stays simulated while the car is
        // paused.
        if (shotInFlight) Block("Shot", {0, 100}).Bullet = true;

        const Vec2 stopped = vehicle.Cells[0]->Owner().Position();
        const int stays = ground.Stays;
        vehicle.SetSimulated(false);
        Run(pause);
        EXPECT_TRUE(Near(vehicle.Cells[0]->Owner().Position(), stopped, 0));
        EXPECT_EQ(ground.Stays, stays);
        vehicle.SetSimulated(true);
        Run(1);
        return std::pair(vehicle.Cells[0]->Owner().Position(), ground.Heard);
    };
    for (const bool shotInFlight : {false, true}) {
        // Even a pause of 0 switches the simulation off and on, so the two runs differ in the
        // length of the pause alone.
        const auto [straight, heardStraight] = play(0, shotInFlight);
        const auto [resumed, heardResumed] = play(1, shotInFlight);
        EXPECT_TRUE(Near(resumed, straight, shotInFlight ? 0.01f : 0));
        EXPECT_EQ(heardResumed, heardStraight);
    }
}

TEST_F(PhysicsVehicleTest, AThinFrameKeepsItsShapeInACrash) {
    Ground();
    // Two long arms held together by a single column at the back, a shape that bends easily.
    const Lines frame{"########", "#", "#", "#", "########", "o      o"};
    const Vehicle left = Assemble(frame, -16, 1, 600), right = Assemble(frame, -16, -1, 600);
    float flex = 0;
    for (int i = 0; i < 240; ++i) {
        Frame();
        // Sampled after each frame, since the worst bend may be gone by the end of the crash.
        flex = std::max({flex, left.Flex(), right.Flex()});
    }
    // The nose is 7.5 ahead of the first cell's centre, so -7.5 puts it at x = 0, halfway between
    // the two starts.
    EXPECT_NEAR(left.Cells[0]->Owner().Position().x, -7.5, 1) << "they have met";
    EXPECT_LT(flex, 0.75f);
}

}  // namespace
