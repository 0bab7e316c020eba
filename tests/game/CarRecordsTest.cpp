/*
 * Checks the car records apart from any scene: how parts are placed in cells, joined through
 * connectors, and converted between text pictures, full records and the stored short form. Cells
 * count from the bottom left, so the last row of a picture is y = 0. Logged errors are compared in
 * full, since the records answer many bad requests with a message and a neutral result.
 */
#include <set>

#include "framework/Utils/JsonRecord.h"
#include "game/General/KorvexStatics.h"
#include "tests/game/GameTest.h"

namespace Korvex {
namespace {

using enum FSparePart::ESide;

class CarRecordsTest : public GameTest {
protected:
    // Parts named in a picture are looked up in the configs, which therefore have to be there
    // first.
    CarRecordsTest() { StartConfigs(); }

    static FCar Car(const std::vector<std::string>& picture) { return *KorvexStatics::AsFCar(Blueprint(picture)); }

    static Lines Names(const std::vector<FCar::PartPtr>& parts) {
        Lines names;
        for (const auto& part : parts) names.push_back(part->Name());
        return names;
    }
};

TEST_F(CarRecordsTest, ConnectorsTurnCounterClockwiseToTheNearestEvenQuarter) {
    // Each pair is a rotation and the side to which it brings the TOP connector. Halves go to the
    // even quarter: 45 is 0.5 and becomes 0, 135 is 1.5 and becomes 2. 810 is nine quarters, which
    // leaves one.
    const std::pair<float, ESide> topFaces[] = {{0, TOP},   {90, LEFT}, {180, BOTTOM}, {270, RIGHT}, {-90, RIGHT},
                                                {360, TOP}, {45, TOP},  {135, BOTTOM}, {315, TOP},   {810, LEFT}};
    for (const auto& [rotation, side] : topFaces) {
        const FSparePart part{.Connectors = {{TOP}}, .Rotation = rotation};
        EXPECT_EQ(part.AdjustedConnectionSides(), std::vector{side}) << rotation;
        EXPECT_EQ(part.GetOriginalSide(side), TOP) << rotation;
        EXPECT_FALSE(part.HasSlotToConnect(KorvexStatics::Opposite(side))) << rotation;
    }
    for (const ESide connector : FSparePart::Sides) {
        for (const ESide required : FSparePart::Sides) {
            FSparePart part{.Connectors = {{connector}}};
            part.Rotation = part.GetRotationToConnectTo(required);
            EXPECT_TRUE(part.HasSlotToConnect(required));
        }
    }
}

TEST_F(CarRecordsTest, MissingStatsAndConnectorsAreReported) {
    const FSparePart part{.UID = "9", .MyType = EType::FORCE, .Stats = {{"StatMF", "MotorSpeed", 150}}};
    EXPECT_EQ(part.GetMotorSpeedMF(), 150);
    EXPECT_EQ(part.GetMotorSpeed(), 1);
    EXPECT_FALSE(part.HasSlotToConnect(TOP));
    EXPECT_EQ(Errors(), (Lines{"Unable to find MotorSpeed for part: FORCE", "No connectors for spare part! 9"}));
}

TEST_F(CarRecordsTest, ACarWithoutPartsAnswersAsAnEmptyOne) {
    const FCar bare;
    float rotation = 0;
    EXPECT_FALSE(bare.IsConnected({0, 0}, rotation));
    EXPECT_TRUE(bare.GetNeighbors({1, 1}).empty());
    EXPECT_EQ(ToJson(KorvexStatics::AsFCarShort(bare)), R"({"UID":"","PartsShort":[]})");

    const auto stored = FromJsonOrLog<FCarShort>(R"({"UID": "Bare", "PartsShort": null})", "Bare");
    const auto car = KorvexStatics::AsFCar(stored);
    EXPECT_EQ(car->UID, "Bare");
    EXPECT_FALSE(car->IsValid());
    EXPECT_EQ(stored->GetKindaUniqueCarID(), FCarShort().GetKindaUniqueCarID());
    EXPECT_EQ(Errors(), Lines{});
}

TEST_F(CarRecordsTest, ACellHoldsOnePartAndACopyHasItsOwn) {
    FCar car;
    EXPECT_EQ(car.GetPart({0, 0}), nullptr);
    const auto add = [&](Vec2Int cell) { return car.AddPart(std::make_shared<FSparePart>(FSparePart{.Slot = cell})); };
    EXPECT_TRUE(add({7, 5}));
    // The taken cell comes first, then cells outside the grid of 8 by 6.
    for (const Vec2Int cell : {Vec2Int{7, 5}, {8, 0}, {0, 6}, {-1, 0}}) EXPECT_FALSE(add(cell));

    // The parts are held by pointer, so copying a car has to clone them, or a change to one would
    // show in the other.
    const FCar copy = car;
    EXPECT_NE(copy.GetPart({7, 5}), car.GetPart({7, 5}));
    EXPECT_NE(car.RemovePart(car.Parts.front()), nullptr);
    EXPECT_TRUE(car.Parts.empty());
    EXPECT_EQ(copy.Parts, std::vector{copy.GetPart({7, 5})});

    EXPECT_EQ(car.RemovePart({7, 5}), nullptr);
    EXPECT_EQ(Errors(), Lines{"Can't remove part -> empty cell..."});
}

TEST_F(CarRecordsTest, OnlyPartsJoinedToThePilotByFacingConnectorsStay) {
    // ARMOR_4 touches the weapon, but not through connectors that face each other, so it goes and
    // WHEEL_3 with it. WHEEL_2 is turned away from the pilot above it.
    FCar car = Car({"ARMOR_2  PILOT_1     WEAPON_1_3  ARMOR_4",  //
                    "WHEEL_1  WHEEL_2@90  .           WHEEL_3"});
    car.RemoveAllDisconnectedParts();
    EXPECT_EQ(Names(car.Parts), (Lines{"WHEEL_1", "ARMOR_2", "PILOT_1", "WEAPON_1_3"}));
    EXPECT_EQ(Names(car.GetNeighbors({0, 1})), (Lines{"PILOT_1", "WHEEL_1"}));

    EXPECT_FALSE(car.IsPartConnectedToThePilot({3, 1}));
    car.RemovePart({1, 1});
    EXPECT_FALSE(car.IsPartConnectedToThePilot({0, 1}));
    EXPECT_EQ(Errors(),
              (Lines{"Don't have part in slot for checking connection! (3, 1)", "Unable to Find pilot part!"}));
}

TEST_F(CarRecordsTest, AStoredPartOnATakenCellIsDroppedInsteadOfItsOwner) {
    FCar car = Car({"PILOT_1 ARMOR_2"});
    // Pushed straight into the list, as AddPart would refuse a taken cell. The part listed first
    // keeps it.
    car.Parts.push_back(KorvexStatics::AsSparePart(FSparePartShort{EType::ARMOR, "4", {1, 0}}));
    car.RemoveAllDisconnectedParts();
    EXPECT_EQ(Names(car.Parts), (Lines{"PILOT_1", "ARMOR_2"}));
    EXPECT_EQ(car.GetPart({1, 0}), car.Parts.back());
}

TEST_F(CarRecordsTest, ALoosePartIsToldHowToTurn) {
    const FCar car = Car({"PILOT_1  .        WHEEL_1  .  WHEEL_1",  //
                          "WHEEL_1  ARMOR_2  WHEEL_1  ARMOR_2  ."});
    float rotation = 0;
    EXPECT_TRUE(car.IsConnected({0, 0}, rotation));
    EXPECT_FALSE(car.IsConnected({4, 1}, rotation));
    // -1 says that no turn helps, as this wheel has no neighbors.
    EXPECT_EQ(rotation, -1);

    // A turn that fits is picked at random, so 30 tries are made to see both: 90 faces the armor
    // on the left, 270 that on the right.
    std::set<float> suggested;
    for (int i = 0; i < 30; ++i) {
        EXPECT_FALSE(car.IsConnected({2, 0}, rotation));
        suggested.insert(rotation);
    }
    EXPECT_EQ(suggested, (std::set<float>{90, 270}));
}

TEST_F(CarRecordsTest, ABlueprintIsStoredInItsListFormAndSkipsUnknownParts) {
    const auto car = KorvexStatics::AsFCar(Blueprint({". WEAPON_1_3@90 WHEEL_77"}));
    EXPECT_EQ(Errors(), Lines{"Unable to find parth: WHEEL 77"});
    EXPECT_EQ(ToJson(KorvexStatics::AsFCarShort(car)),
              R"({"UID":"Test","PartsShort":[{"MyType":3,"UID":"1_3","Slot":{"x":1,"y":0},"Rotation":90.0}]})");
    // The 90 degrees belong to the car's own copy of the part, not to the configured one.
    EXPECT_EQ(Configs::I().AllSpares.Get(EType::WEAPON, "1_3")->Rotation, 0);
}

}  // namespace
}  // namespace Korvex
