/*
 * Checks how achievement progress turns into levels and claimable rewards, and how the records
 * survive restarts and odd saved data. A test starts the game, raises events such as a fight's end
 * or adds items, and reads the user's records. Saved data has to be written before the game
 * starts, because the records are read then. Reaching a level's upper bound completes it, and its
 * reward waits until ClaimReward pays it out as rating.
 */
#include "game/General/Achievements.h"

#include "framework/General/Persistence.h"
#include "publisher/AdsHelper/AdsManager.h"
#include "tests/game/GameTest.h"

namespace Korvex {
namespace {

using Id = Achievements::Id;

class AchievementsTest : public GameTest {
protected:
    static constexpr int Hour = 3600, Day = 24 * Hour;

    /// Every achievement has the levels [0, 3), [3, 10) and [10, 25), which earn a rating of 1, 10 and 100.
    void Tune(GameData& data) override {
        AchievementsConfig config;
        for (const std::string& id : data.achievements.GetAllAchievementsIds()) {
            config.data.push_back({id, 0, {0, 3}, 0, {"Resource", "RATING", 1}});
            config.data.push_back({id, 1, {3, 10}, 0, {"Resource", "RATING", 10}});
            config.data.push_back({id, 2, {10, 25}, 0, {"Resource", "RATING", 100}});
        }
        config.OnEnable();
        data.achievements = config;
    }

    static Achievements& Runtime() { return *CGame::I().Achievements(); }
    static const AchievementData& Record(const std::string& id) { return *Runtime().UserAchData()->Get(id); }
    static int Progress(const std::string& id) { return Record(id).currentProgress; }
    static int Rating() { return Player().GetResAmount("Resource", "RATING"); }

    static void Fight(int times, bool bWin) {
        for (int i = 0; i < times; ++i) Runtime().OnEventOnCombatEnd({.bWin = bWin});
    }
};

TEST_F(AchievementsTest, AJumpMakesEveryCompletedLevelClaimableOldestFirst) {
    StartGame();
    // 12 parts in one step pass both 3 and 10, so levels 0 and 1 wait for a claim.
    Inventory().Add(Item{"ARMOR", "2", 12});
    EXPECT_EQ(Record(Id::COLLECT_PARTS).level, 2);
    EXPECT_EQ(Runtime().UnclaimedRewardsCount(), 2);

    std::vector<int> deltas;
    Runtime().EventOnAchievementProgress.Subscribe(this, [&](auto*, int delta) { deltas.push_back(delta); });
    EXPECT_TRUE(Runtime().ClaimReward(Id::COLLECT_PARTS));
    EXPECT_EQ(Rating(), 1);
    // A claim also raises the event, with a delta of 0, as no progress was made.
    EXPECT_EQ(deltas, std::vector{0});

    RestartGame();
    EXPECT_TRUE(Runtime().ClaimReward(Id::COLLECT_PARTS));
    EXPECT_FALSE(Runtime().ClaimReward(Id::COLLECT_PARTS));
    EXPECT_EQ(Rating(), 11);
}

TEST_F(AchievementsTest, ALossEndsTheStreakButKeepsItsLevelAndLevelsCountThemselves) {
    StartGame();
    Fight(2, true);
    RestartGame();
    Fight(1, true);
    // The wins, the streak and the fights have each gained a level, and with that so has the count of levels.
    EXPECT_EQ(Progress(Id::ACH_AMOUNT), 4);

    Fight(1, false);
    EXPECT_EQ(Progress(Id::WIN_STREAK), 0);
    EXPECT_EQ(Record(Id::WIN_STREAK).level, 1);
    EXPECT_EQ((std::array{Progress(Id::WINS), Progress(Id::FAILS), Progress(Id::COMBATS)}), (std::array{3, 1, 4}));

    // The wins come to 30, past the last bound of 25, but there is no level after 2. The streak
    // passes 3 a second time, and level 0 still waits just once.
    Fight(27, true);
    EXPECT_EQ(Record(Id::WINS).level, 2);
    EXPECT_EQ(Record(Id::WIN_STREAK).unclaimedReward, (std::vector{0, 1}));
}

TEST_F(AchievementsTest, BoxesAdvertsAndGainedPartsAreCounted) {
    StartGame();
    // Only the two wheels count: rating is no part, and removing a wheel later takes nothing back.
    Inventory().Add({{"WHEEL", "1", 2}, {"Resource", "RATING", 5}});
    Inventory().Remove("WHEEL", "1", 1);
    EXPECT_EQ(Progress(Id::COLLECT_PARTS), 2);

    CGame::I().AddReward(Item{"LootBox", "COMMON", 1});
    Velmora::AdsManager::e_onAdShown({});
    EXPECT_EQ(Progress(Id::OPEN_LOOTBOXES), 1);
    EXPECT_EQ(Progress(Id::ADS), 1);
}

TEST_F(AchievementsTest, DaysAreCountedByLocalMidnight) {
    Options.UtcOffset = 5 * Hour;
    // Moves the clock to 23:00 local time: from 13:00, 24 - 13 - 1 gives 10 hours.
    RestartGame(Day - std::fmod(Time::Wall() + Options.UtcOffset, Day) - Hour);  // 23:00

    // Away is measured from the visit before. From 23:00, 2 hours lead to 01:00 of the next day,
    // which counts; 20 more stay within it. Going back 3 days counts nothing, and the 4 days after
    // that end one day past the last counted one, so the streak goes on.
    const struct {
        int Away, Streak, Days;
    } visits[] = {{0, 1, 1},
                  {2 * Hour, 2, 2},
                  {20 * Hour, 2, 2},
                  {Day, 3, 3},
                  {2 * Day, 1, 4},
                  {-3 * Day, 1, 4},
                  {4 * Day, 2, 5},
                  // a day played with the clock years ahead does not stop the count once it is right
                  {3650 * Day, 1, 6},
                  {-3649 * Day, 2, 7},
                  {Day, 3, 8}};
    for (const auto& visit : visits) {
        Device->SkipWallClock(visit.Away);
        CGame::I().eventOnSceneLoadRequest("Lobby");
        EXPECT_EQ(Progress(Id::DAILY_RET_STREAK), visit.Streak) << visit.Away;
        EXPECT_EQ(Progress(Id::DAYS_IN_GAME), visit.Days) << visit.Away;
    }
}

TEST_F(AchievementsTest, RecordsThatTheConfigurationLacksAreKeptAndSkipped) {
    Persistence::SaveEncryptedJson(Constants::SaveKeys::AchievementsData, R"({"dataTable": {
        "ACH_WINS": {"id": "ACH_WINS", "level": 9, "currentProgress": 70},
        "ACH_FAILS": null,
        "ACH_WIN_STREAK": {"id": "ACH_WIN_STREAK", "unclaimedReward": [9]}}})");
    StartGame();
    // The win meets a level that is not configured and a record that is missing; each logs an
    // error, and the streak still grows.
    Fight(1, true);
    EXPECT_EQ(Errors(), (Lines{"UpdateProgress -> Achievement is not configured! ACH_WINS - 9",
                               "UpdateProgress -> Unable to find achievement! ACH_TOTAL_COMBATS"}));
    // Level 9 has no configured reward, so it can be neither claimed nor counted.
    EXPECT_FALSE(Runtime().ClaimReward(Id::WIN_STREAK));

    RestartGame();
    EXPECT_EQ(Progress(Id::WINS), 70);
    EXPECT_EQ(Progress(Id::WIN_STREAK), 1);
    EXPECT_EQ(Runtime().UnclaimedRewardsCount(), 0);
}

TEST_F(AchievementsTest, AStoredRewardThatWaitsTwiceIsClaimedOnce) {
    std::string many = "[";
    for (int i = 0; i < 1'000; ++i) many += "0,";
    // The number is how many different configured levels wait in the list; -1 is not one of them.
    const std::pair<std::string, std::size_t> cases[] = {{"[0,0,1,0,1]", 2}, {"[1,-1,1]", 1}, {many + "1]", 2}};
    for (const auto& [waiting, levels] : cases) {
        SCOPED_TRACE(waiting.substr(0, 20));
        Persistence::SaveEncryptedJson(Constants::SaveKeys::AchievementsData,
                                       R"({"dataTable":{"ACH_WINS":{"id":"ACH_WINS","level":2,"currentProgress":15,)"
                                       R"("unclaimedReward":)" +
                                           waiting + "}}}");
        RestartGame();
        // One message per load, even for a thousand repeats.
        EXPECT_THAT(Errors(), ::testing::ElementsAre(::testing::HasSubstr("dataTable.ACH_WINS.unclaimedReward holds")));
        std::size_t claimed = 0;
        while (Runtime().ClaimReward(Id::WINS)) ++claimed;
        EXPECT_EQ(claimed, levels);
    }
}

}  // namespace
}  // namespace Korvex
