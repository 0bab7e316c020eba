#include <map>

#include "tools/career/Career.h"

#include "game/General/CGame.h"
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

/// Interstitials are paced by play time, so the slower player meets more of them in a fight; this one spends two
/// minutes in the lobby between fights, as a new player does, and takes no advert, which would put the next one off.
TEST_F(CareerTest, APlayerWhoTakesNoAdvertMeetsNoInterstitialBeforeTheSeventhFightAndThenOneInFourAtMost) {
    Start();
    Tools::Career career(*this, 2, false);
    career.LobbySeconds = 120;
    career.Begin();
    std::vector<int> after;
    for (int fight = 1; fight <= 12; ++fight) {
        if (career.PlayFight().Interstitial) after.push_back(fight);
    }

    EXPECT_EQ(career.RewardedAdverts, 0);
    ASSERT_FALSE(after.empty());
    EXPECT_GE(after.front(), 7);
    for (std::size_t i = 1; i < after.size(); ++i) {
        EXPECT_GE(after[i] - after[i - 1], 4) << testing::PrintToString(after);
    }
    // A box lost at the roulette leaves none to grant.
    EXPECT_THAT(Errors(), testing::Each(testing::StartsWith("Something wrong with combat reward!")));
}

/// A newcomer only ever adds parts, each where it joins the car, and declines adverts even when asked to take some.
TEST_F(CareerTest, ANewcomerKeepsEveryPartWhereItWentAndJoinsEachNewOne) {
    Start();
    Tools::Career career(*this, 3, true, Tools::Career::Player::Newcomer);
    career.Begin();
    const auto cells = [] {
        std::map<std::pair<int, int>, std::string> parts;
        for (const auto& part : Korvex::CGame::I().MyUser->Data->UserCar->Parts) {
            parts[{part->Slot.x, part->Slot.y}] = part->Name();
        }
        return parts;
    };
    auto before = cells();
    for (int fight = 1; fight <= 8; ++fight) {
        career.PlayFight();
        const auto now = cells();
        for (const auto& [cell, name] : before) EXPECT_EQ(now.at(cell), name) << "fight " << fight;
        const auto& car = *Korvex::CGame::I().MyUser->Data->UserCar;
        for (const auto& part : car.Parts) EXPECT_TRUE(car.IsPartConnectedToThePilot(part->Slot)) << part->Name();
        before = now;
    }

    EXPECT_GT(before.size(), 10U);
    EXPECT_EQ(career.RewardedAdverts, 0);
    EXPECT_THAT(Errors(), testing::Each(testing::StartsWith("Something wrong with combat reward!")));
}

}  // namespace
