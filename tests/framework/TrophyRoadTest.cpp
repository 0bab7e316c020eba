/*
 * Checks how a road whose levels start at the values of a quadratic curve turns amounts into
 * levels and rewards, and what of that survives a restart.
 */
#include "framework/General/TrophyRoad/TrophyRoad.h"

#include "tests/support/EngineTest.h"

namespace NoxPlugin {
namespace {

using CurveRoadTest = EngineTest;

TrophyRoad LoadRoad(QuadraticFunction curve) {
    const TrophyRoadConfig config{"Road", {{}, {"T", "one", 1}, {"T", "two", 1}}, curve};
    return TrophyRoadStatics::Load(std::make_shared<TrophyRoadConfig>(config)).value();
}

TEST_F(CurveRoadTest, EveryLevelLeavesOneRewardAcrossRestarts) {
    TrophyRoad road = LoadRoad({0, 10, 0});
    EXPECT_EQ(road.UpdateProgress(35), 3);
    EXPECT_EQ(road.CurrentProgress, (LevelProgress{30, 35, 40}));
    EXPECT_FALSE(road.ClaimReward(3)) << "it has no reward";
    EXPECT_EQ(road.ClaimReward(1).value().UID, "one");
    Restart();

    road = LoadRoad({0, 10, 0});
    EXPECT_FALSE(road.ClaimReward(1));
    EXPECT_EQ(road.UnclaimedReward, std::vector{2});

    // A stored level of -1 counts as 0. Levels start at 5n² + 5n, so at 10, 30 and 60: 29 gains
    // level 1, and exactly 30 gains level 2.
    Prefs().SetString("Road", R"({"CurrentLevel":-1})");
    road = LoadRoad({5, 5, 0});
    EXPECT_EQ(road.SetProgress(29), 1);
    EXPECT_EQ(road.SetProgress(30), 1);
    EXPECT_EQ(road.CurrentProgress, (LevelProgress{30, 30, 60}));
}

TEST_F(CurveRoadTest, AnAmountBeyondTheCurveLeavesTheLevel) {
    TrophyRoad road = LoadRoad({-1, 10, 0});  // it peaks at 25
    // Levels 2 and 3 start at 16 and 21; 26 is above the peak, so no level matches it.
    EXPECT_EQ(road.SetProgress(16), 2);
    EXPECT_EQ(road.SetProgress(26), 0);
    EXPECT_EQ(road.CurrentLevel, 2);
    EXPECT_EQ(road.CurrentProgress, (LevelProgress{16, 26, 21}));
}

}  // namespace
}  // namespace NoxPlugin
