/*
 * Plays whole fights from the lobby to the end screen and back, then compares the stored boxes,
 * rating, parts, statistics and reported events with what the outcome should earn. A fight is
 * decided by destroying the pilot of one side, so results do not hang on how the cars happen to
 * fare. The Stored helpers read records or load the user data afresh instead of asking the live
 * game, and are mostly called after ReturnToLobby, since a reward reaches its slot only on the way
 * out. Expected amounts come from the configs where possible, so a change of balance need not
 * break the tests.
 */
#include <nlohmann/json.hpp>

#include "engine/UI/Image.h"
#include "game/Combat/Car.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Combat/SpareParts/SparePartBase.h"
#include "game/Combat/UI/UICombat.h"
#include "game/Configs/Configs.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "tests/play/PlayTest.h"

using namespace Korvex;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

class MatchTest : public PlayTest {
protected:
    // The same numbers serve as arguments to GetCar and as indices into Cars.
    static constexpr int Player = CombatState::Player, Opponent = CombatState::Opponent;
    static constexpr char NoBoxError[] = "Something wrong with combat reward! ";

    static CombatGameMode& Mode() { return CombatGameMode::I(); }
    static const CombatRewardConfig& Rewards() { return Configs::I().CombatRewards; }
    static Object& Pilot(int side) { return *Mode().CState->GetCar(side)->PILOT_TRANSFORM(); }
    // Ends the fight at once in favour of the other side, and so needs a fight that is already
    // running.
    static void DestroyPilot(int side) { Pilot(side).Require<SparePartBase>().DestroySparePart(); }

    void StartInLobby() {
        Start();
        ReachLobby();
    }
    void WaitForTheStart() {
        // The wait starts while the lobby may still be the scene, so the existence check has to
        // come first: Mode() may be called only once there is a game mode.
        WaitUntil("the fight", [] { return CombatGameMode::Exist() && Mode().bRunning(); });
    }
    void EnterFight() {
        TapWhenReady("Play");
        WaitForTheStart();
    }
    void WinUpToTheRoulette() {
        StartInLobby();
        // The roulette depends on the number of fights, so the counter is set one short and the
        // coming fight completes it. With a threshold of 5 the counter becomes 4. This must
        // precede EnterFight.
        CGame::I().MyUser->SetStats("TotalCombats", Rewards().CombatsTillRolette - 1);
        EnterFight();
        DestroyPilot(Opponent);
        WaitFor("Roulette");
    }
    void WatchAdvert() {
        // The reward must be earned before the advert is closed; closing it earlier counts as not
        // watched, as the roulette test shows.
        WaitFor("StandInAdvert/RewardEarned");
        Tap("StandInAdvert/Close");
    }
    void ReturnToLobby() {
        TapWhenReady("EndScreen/OK");
        WaitForScene("Lobby");
        Wait(0.1);
    }
    // Ends when no free slot is left, which the controller tells by a negative index. It relies on
    // each added box taking a slot.
    static void FillTheSlots() {
        while (CGame::I().LBCtr->FreeSlotIndex() >= 0) CGame::I().LBCtr->AddBox("EPIC");
    }

    // What is stored

    Lines StoredBoxes() const {
        Lines boxes;
        const Json record = Record("LootBoxesKey");
        // A slot counts as empty when it is null or has no UID, and the supply box is skipped
        // because it is not won in a fight. The result keeps the order of the slots.
        for (const Json& slot : record.at("Slots")) {
            const std::string uid = slot.is_null() ? "" : slot.value("UID", "");
            if (!uid.empty() && uid != "SUPPLY") boxes.push_back(uid);
        }
        return boxes;
    }
    static int StoredRating() {
        // Loads the data again, so a rating that was changed in memory but never saved would not
        // show. A player without the resource counts as having 0.
        const auto rating = User::LoadData()->Inv->Get("Resource", "RATING");
        return rating ? rating->Amount : 0;
    }
    static int StoredParts() {
        int count = 0;
        // Adds up amounts, not entries, so a second copy of a part already owned counts too.
        for (const auto& item : KorvexStatics::AllSpareParts(User::LoadData()->Inv)) count += item->Amount;
        return count;
    }
    // A statistic that was never written reads as 0, but the record itself and its table must
    // exist, or at() throws.
    int StoredStat(const char* name) const { return Record("DefaultStatsSaveKey").at("FloatData").value(name, 0); }
    int StoredAchievement(const char* id) const {
        return Record("AchievementsDataSaveKey").at("dataTable").at(id).at("currentProgress");
    }
    Lines LevelEvents() {
        Lines events;
        for (const Json& call : Services().Calls.Read("metrics", "event")) {
            const std::string name = call.at("name");
            // Joins name and parameters into one string, such as level_start{"lvl":0}, so a single
            // comparison covers both the order and the contents of the events.
            if (name.starts_with("level_")) events.push_back(name + call.at("params").dump());
        }
        return events;
    }
};

TEST_F(MatchTest, AWinAndALossEachEarnTheirBoxAndRating) {
    StartInLobby();
    EnterFight();
    EXPECT_EQ(TextOf("Timer/Number"), "Fight 1");
    DestroyPilot(Opponent);
    WaitFor("EndScreen/Result/Victory");
    TapWhenReady("OpenNow/Window/Later");
    // Choosing "Later" does not store the box yet; that happens after the end screen is confirmed,
    // as the check after the return shows.
    EXPECT_EQ(StoredBoxes(), Lines{});
    ReturnToLobby();

    // The rating depends on the number of the fight and on whether it was won, so the loss below
    // is looked up as fight 2.
    const int forTheWin = Rewards().GetRatingReward(1, true).Amount;
    EXPECT_THAT(StoredBoxes(), ElementsAre("FIRST_COMBAT_REWARD"));
    EXPECT_EQ(StoredRating(), forTheWin);
    EXPECT_EQ(Record("CarBPProviderSaveKey").at("UsersCarHistory").size(), 1u);

    EnterFight();
    DestroyPilot(Player);
    WaitFor("EndScreen/Result/Defeat");
    EXPECT_EQ(TextOf("Result/Label"), "DEFEAT");
    TapWhenReady("OpenNow/Window/Later");
    ReturnToLobby();

    // The special box comes for the first fight only, and a loss earns a box as well: the default
    // one.
    EXPECT_THAT(StoredBoxes(), ElementsAre("FIRST_COMBAT_REWARD", Rewards().DefaultLootBoxReward.UID));
    EXPECT_EQ(StoredRating(), forTheWin + Rewards().GetRatingReward(2, false).Amount);
    EXPECT_EQ(StoredStat("TotalWins"), 1);
    EXPECT_EQ(StoredAchievement("ACH_TOTAL_COMBATS"), 2);
    EXPECT_EQ(StoredAchievement("ACH_FAILS"), 1);
    // The start carries the number of fights before this one and the end includes it, so the first
    // fight reports 0 and then 1, and the second 1 and then 2.
    EXPECT_THAT(LevelEvents(), ElementsAre(R"(level_start{"lvl":0})", R"(level_end{"lvl":1,"result":"win"})",
                                           R"(level_start{"lvl":1})", R"(level_end{"lvl":2,"result":"lose"})"));
}

TEST_F(MatchTest, StayingResumesAndLeavingCountsAFightWithNoReward) {
    StartInLobby();
    EnterFight();
    Wait(0.3);
    Tap("Leave");
    // Time and place are taken with the panel already open and compared exactly, since nothing at
    // all may move during the pause.
    const float time = Mode().ElpasedTime();
    const Vec2 place = Pilot(Player).Position();
    Wait(1);
    EXPECT_EQ(Mode().ElpasedTime(), time);
    EXPECT_EQ(Pilot(Player).Position(), place);

    Tap("LeavePanel/Window/Stay");
    Wait(1);
    EXPECT_NE(Pilot(Player).Position(), place);
    // About 0.3 s before the pause and 1 s after it make 1.3 s, shown as 1s. Had the paused second
    // counted, 2.3 s would show as 2s.
    EXPECT_EQ(TextOf("Timer/Time"), "1s");

    Tap("Leave");
    TapWhenReady("LeavePanel/Window/Exit");
    WaitForScene("Lobby", 1);
    EXPECT_EQ(StoredBoxes(), Lines{});
    EXPECT_EQ(StoredRating(), 0);
    // Leaving adds to the total of fights but not to the achievement, and brings neither box nor
    // rating.
    EXPECT_EQ(StoredStat("TotalCombats"), 1);
    EXPECT_EQ(StoredAchievement("ACH_TOTAL_COMBATS"), 0);
    EXPECT_EQ(LevelEvents().back(), R"(level_end{"lvl":1,"result":"left"})");
}

TEST_F(MatchTest, LeavingDuringTheStartDelayReportsTheStartBeforeTheEnd) {
    StartInLobby();
    TapWhenReady("Play");
    // During the delay the game mode exists but is paused, so this catches the fight before it has
    // begun to run.
    WaitUntil("the start delay", [] { return CombatGameMode::Exist() && Mode().IsPaused(); });
    TapWhenReady("Leave");
    ASSERT_TRUE(Mode().IsPaused());
    TapWhenReady("LeavePanel/Window/Exit");
    WaitForScene("Lobby", 1);
    EXPECT_THAT(LevelEvents(), ElementsAre(R"(level_start{"lvl":0})", R"(level_end{"lvl":1,"result":"left"})"));
}

TEST_F(MatchTest, DraggingSteersOnlyWithTheAutopilotOffAndTheSwitchesAreKept) {
    // Holds the pointer a given number of pixels from where it went down for 0.7 s and returns how
    // far the pilot moved along x. A negative result means a move to the left.
    const auto travelWhileDragging = [&](float pixels) {
        const float from = Pilot(Player).Position().x;
        Game->Down({640, 300});
        Game->Move({640 + pixels, 300});
        Wait(0.7);
        Game->Up();
        return Pilot(Player).Position().x - from;
    };
    // The switch of the health bars shows one icon at a time: the bars over the car, or them struck out.
    const auto switchShows = [&] {
        const bool on = Get("HealthBars/On").Require<Image>().Enabled();
        EXPECT_NE(on, Get("HealthBars/Off").Require<Image>().Enabled());
        return on ? "on" : "off";
    };
    StartInLobby();
    EnterFight();
    EXPECT_FALSE(Find("SteeringHint") || Find("HealthBar"));
    EXPECT_STREQ(switchShows(), "off");
    // The autopilot is still on: the drag points left, yet the car goes on to the right, so the
    // drag is ignored.
    EXPECT_GT(travelWhileDragging(-100), 0.2f);
    Tap("Autopilot");
    Tap("HealthBars");
    EXPECT_STREQ(switchShows(), "on");
    EXPECT_TRUE(Find("SteeringHint"));
    EXPECT_EQ(FindAll("HealthBar").size(),
              Mode().CState->Cars[Player]->ActiveParts.size() + Mode().CState->Cars[Opponent]->ActiveParts.size());

    // Neither switch is touched between here and the checks below, so their state must have been
    // stored.
    Restart();
    ReachLobby();
    EnterFight();
    // Takes the other car out of the simulation, so that a collision with it cannot distort the
    // distances measured below.
    Mode().CState->GetCar(Opponent)->ToggleSimulation(false);
    EXPECT_TRUE(Find("SteeringHint") && Find("HealthBar"));
    EXPECT_STREQ(switchShows(), "on");
    // A press without a move must not steer. A single pixel either way is enough, so it is the
    // direction that counts here.
    EXPECT_NEAR(travelWhileDragging(0), 0, 0.1f);
    EXPECT_LT(travelWhileDragging(-1), -0.2f);
    Wait(1.5);
    EXPECT_GT(travelWhileDragging(1), 0.2f);

    Tap("HealthBars");
    EXPECT_FALSE(Find("SteeringHint") || Find("HealthBar"));
}

TEST_F(MatchTest, TheRouletteGivesTheBoxUnderThePointerOnlyForAWatchedAdvert) {
    WinUpToTheRoulette();
    const UIRewardRoulette& roulette = *Mode().UI->RRoulette;
    TapWhenReady("Roulette/Stop");
    // Closes the advert without waiting for the reward, so no box may be given and the pointer has
    // to start moving again.
    TapWhenReady("StandInAdvert/Close");
    WaitUntil(
        "the pointer to swing on", [&] { return roulette.bRunning; }, 1);

    // Waits until the pointer is within 4 of the centre at 90, which leaves room for the little it
    // moves before the tap lands. The prize expected below is the one at half the length of the
    // list: index 2 of five.
    WaitUntil("the middle sector", [&] { return std::abs(roulette.CurrentRoulettePos - 90) < 4; });
    Tap("Roulette/Stop");
    WatchAdvert();
    TapWhenReady("OpenNow/Window/Later");
    ReturnToLobby();

    const auto& boxes = Rewards().RouletteConfig.RoulettePossibleRewards;
    EXPECT_THAT(StoredBoxes(), ElementsAre(boxes[boxes.size() / 2].UID));
}

TEST_F(MatchTest, WithNoAdvertTheRouletteSwingsOnAndDecliningLosesTheBox) {
    Options.Services = {{"rewarded", "no_fill"}, {"interstitial", "no_fill"}};
    WinUpToTheRoulette();
    TapWhenReady("Roulette/Stop");
    // With no advert to show, the stop is not final: the player is told why and the pointer keeps
    // running.
    EXPECT_THAT(TextOf("Toast/Label"), ::testing::StartsWith("No adverts"));
    EXPECT_TRUE(Mode().UI->RRoulette->bRunning);

    TapWhenReady("Roulette/NoThanks");
    WaitFor("Wasted");
    EXPECT_FALSE(Find("OpenNow"));
    ReturnToLobby();
    EXPECT_EQ(StoredBoxes(), Lines{});
    // Only the box is forfeited by declining; the rating for the win is still paid.
    EXPECT_GT(StoredRating(), 0);
    EXPECT_THAT(Errors(), ElementsAre(::testing::StartsWith(NoBoxError)));
}

TEST_F(MatchTest, ABoxThatIsOpenedAtOnceIsNotAlsoPutInASlot) {
    StartInLobby();
    const int parts = StoredParts();
    EnterFight();
    DestroyPilot(Opponent);
    TapWhenReady("OpenNow/Window/Advert");
    WatchAdvert();
    TapWhenReady("RewardPanel/Reveal/OK");
    ReturnToLobby();

    // The contents of the opened box must arrive exactly once, so the parts grow by its reward
    // amount while the slots stay empty.
    EXPECT_EQ(StoredParts(), parts + CGame::I().LBCtr->Data->GetBox("FIRST_COMBAT_REWARD")->RewardAmount);
    EXPECT_EQ(StoredBoxes(), Lines{});
    EXPECT_THAT(Errors(), ElementsAre(::testing::StartsWith(NoBoxError)));
}

TEST_F(MatchTest, AnAdvertThatFailsWhileTheOfferStillOpensClosesItAndKeepsTheBox) {
    Options.Services = {{"rewarded", "display_error"}};
    StartInLobby();
    EnterFight();
    DestroyPilot(Opponent);
    // Taps as soon as the button is found instead of waiting until it is ready, because the
    // failure has to arrive while the offer is still opening.
    Tap(WaitFor("OpenNow/Window/Advert"));
    WaitUntilGone("OpenNow", 2);
    Errors();  // the ads manager reports the failure
    ReturnToLobby();
    EXPECT_THAT(StoredBoxes(), ElementsAre("FIRST_COMBAT_REWARD"));
}

TEST_F(MatchTest, WithFullSlotsTheBoxIsLostUnlessItIsOpened) {
    StartInLobby();
    FillTheSlots();
    const Lines boxes = StoredBoxes();
    const int parts = StoredParts();

    // The lost box has to come first. Both rounds compare with the same count of parts, and once a
    // box has been opened the count stays higher.
    for (const bool bOpen : {false, true}) {
        EnterFight();
        DestroyPilot(Opponent);
        WaitFor("OpenNow/Window/Warning");
        EXPECT_FALSE(Find("OpenNow/Window/Later"));
        TapWhenReady(bOpen ? "OpenNow/Window/Advert" : "OpenNow/Window/LoseIt");
        if (bOpen) {
            WatchAdvert();
            TapWhenReady("RewardPanel/Reveal/OK");
        }
        Wait(1.2);
        EXPECT_EQ(Find("Wasted") == nullptr, bOpen);
        ReturnToLobby();

        EXPECT_EQ(StoredBoxes(), boxes);
        EXPECT_EQ(StoredParts() > parts, bOpen);
        // Other errors may be reported along with this one, so it only has to be among them.
        EXPECT_THAT(Errors(), Contains(::testing::StartsWith(bOpen ? NoBoxError : "There is no free slot!")));
    }
}

TEST_F(MatchTest, TheRatingQuestionAndTheOfferAreAnsweredInTurn) {
    StartInLobby();
    // Changed in the loaded config before the fight, so that the question already comes after the
    // first one.
    Configs::I().CombatsForRateUsShow = 1;
    EnterFight();
    DestroyPilot(Opponent);
    // The offer is already there when the question is answered, and it must still take its own
    // answer afterwards.
    WaitFor("OpenNow");
    TapWhenReady("RateUs/Window/Yes");
    TapWhenReady("OpenNow/Window/Later");
    ReturnToLobby();
    EXPECT_EQ(Record("RateUsResult"), 1);
    EXPECT_THAT(StoredBoxes(), ElementsAre("FIRST_COMBAT_REWARD"));
}

TEST_F(MatchTest, OnItsOwnTheSceneNeedsNoAdvertStoresNothingAndStartsOver) {
    Options.Scene = "Combat";
    Start();
    WaitForTheStart();
    EXPECT_EQ(TextOf("Autopilot"), "Autopilot");
    // This reference turns empty when the old game mode is destroyed, which is how the wait below
    // tells the restarted scene from the finished one.
    const Ref<CombatGameMode> first = Mode();
    DestroyPilot(Opponent);

    TapWhenReady("Roulette/Stop");
    // The child is found even when it is hidden, so its active state decides. Without a free slot
    // the box cannot be kept and the other button has to be used.
    const char* decline = WaitFor("OpenNow").Find("Later")->Active() ? "Later" : "LoseIt";
    TapWhenReady(decline);
    TapWhenReady("EndScreen/OK");
    WaitUntil("the scene to start over", [&] { return !first; });
    WaitForTheStart();
    EXPECT_TRUE(Record("UserData").is_null() && Record("DefaultStatsSaveKey").is_null() &&
                Record("PendingCombatRewardSaveKey").is_null());
}

}  // namespace
