#include "tools/career/Career.h"

#include "tests/play/PlayTest.h"

namespace {

using CareerTest = PlayTest;

/// The first ten fights of the career tool, with room for any reasonable tuning.
TEST_F(CareerTest, ANewPlayerWinsMostlyAndTheCarGrowsWithoutFillingTheGrid) {
    Start();
    Tools::Career career(*this, 1);
    career.Begin();
    std::vector<Tools::Career::Fight> fights;
    while (fights.size() < 10) {
        fights.push_back(career.PlayFight());
        if (fights.size() != 5) continue;
        EXPECT_EQ(career.Interstitials, 0);
        EXPECT_THAT(career.ScreensMissed(), testing::Contains("rate_us"));
    }

    EXPECT_TRUE(fights.front().Won);
    EXPECT_GT(std::ranges::count(fights, true, &Tools::Career::Fight::Won), 5);
    EXPECT_GT(fights.back().CarParts, fights.front().CarParts);
    EXPECT_LT(fights.back().CarParts, 25);
    EXPECT_THAT(career.ScreensMet(), testing::IsSupersetOf({"terms", "tutorial", "builder", "settings", "reward",
                                                            "trophy_road", "achievements", "roulette", "open_now"}));
    // A box that was opened on the end screen leaves none to grant.
    EXPECT_THAT(Errors(), testing::Each(testing::StartsWith("Something wrong with combat reward!")));
}

}  // namespace
