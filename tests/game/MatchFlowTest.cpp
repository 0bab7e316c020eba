/*
 * Plays fights frame by frame in the real combat scene and checks what becomes of the rewards, the
 * statistics and the active scene. A fight is started by `StartFight` and decided by destroying a
 * pilot, and its outcome is read back from the player's resources and loot box slots. The roulette
 * tests pause a fight instead, put their own boxes into the configuration and collect what the
 * roulette reports in `Results`.
 */
#include "game/Combat/Car.h"
#include "game/Combat/CarMoveInput.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Combat/SpareParts/SparePartWheel.h"
#include "game/Combat/UI/UICombat.h"
#include "game/Combat/UI/UIProgressDot.h"
#include "publisher/AdsHelper/AdsManager.h"
#include "tests/game/GameTest.h"

namespace Korvex {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class MatchFlowTest : public GameTest {
protected:
    static CombatGameMode& Mode() { return CombatGameMode::I(); }
    static UIRewardRoulette& Roulette() { return *Mode().UI->RRoulette; }
    static int Stat(const char* name) { return CGame::GetStat(name); }
    static int Rating() { return Player().GetResAmount("Resource", "RATING"); }

    /// Up to the beginning of the start delay.
    void LoadCombat() {
        CGame::LoadScene("Combat");
        RunUntilScene("Combat");
        Frame();
    }
    void StartFight() {
        StartGame();
        LoadCombat();
        // The extra 0.1 s carries the run past the start delay, so the fight is under way when
        // this returns.
        Run(Mode().StartDelaySec + 0.1);
    }
    static void DestroyPilot(int side) {
        Mode().CState->GetCar(side)->PILOT_TRANSFORM()->Require<SparePartBase>().DestroySparePart();
    }

    /// In a paused fight, with these boxes; the results go to `Results`.
    void ShowRoulette(const Lines& boxes) {
        StartFight();
        Mode().ToggleCombatPause(true);
        auto& rewards = Configs::I().CombatRewards.RouletteConfig.RoulettePossibleRewards;
        // The configured list is changed in place, through a reference, and has to hold the test's
        // boxes before `Show` is called.
        rewards.clear();
        for (const std::string& uid : boxes) rewards.push_back({"LootBox", uid, 1});
        Roulette().Show(
            {&Roulette(), [this](const std::optional<Item>& box) { Results.push_back(box ? box->UID : "none"); }});
    }

    Lines Results;
};

TEST_F(MatchFlowTest, RewardsAreGrantedOnceAndTogetherHoweverOftenOKIsPressed) {
    StartFight();
    const int freeSlots = Boxes().FreeSlotsAmount();
    DestroyPilot(CombatState::Opponent);
    const int earned = Mode().CED.RatingReward.Amount;
    Run(3.8);

    for (int frame = 0; frame < 120 && Scenes::ActiveName() == "Combat"; ++frame) {
        Mode().UI->CEnd->OnOKClick();
        Mode().UI->CEnd->OnOKClick();
        Frame();
        // Until the box is in, the product is 0, and with one slot taken it is `earned`, so the
        // rating and the box must arrive within the same frame.
        ASSERT_EQ(Rating(), (freeSlots - Boxes().FreeSlotsAmount()) * earned);
    }
    // Granting everything twice would still pass the check in the loop, with 2 * `earned` on both
    // sides, but not this one.
    EXPECT_EQ(Rating(), earned);
}

TEST_F(MatchFlowTest, TheLobbyWaitsForAnInterstitialThatIsDue) {
    StartFight();
    Configs::I().CombatsForInterShow = 1;
    Velmora::AdsManager::Instance().UpdateICDData(Velmora::ICDData{0, 0, 0, false});
    Mode().OnCombatLeave();
    Run(8);
    // Eight seconds on, the fight's scene is still active, so it is the open advert that holds the
    // lobby back and not just a slow load.
    ASSERT_EQ(Scenes::ActiveName(), "Combat");

    // The advert hangs under the kept root and not in the scene. It is closed by a tap at the
    // middle of its button, as a player would do it.
    Tap(Scenes::KeptRoot().Find("StandInAdvert")->Find("Close")->WorldRect().Center());
    RunUntilScene("Lobby");
}

TEST_F(MatchFlowTest, LeaveDuringTheStartDelayHoldsTheMatchUntilItIsAnswered) {
    StartGame();
    LoadCombat();
    Mode().OnLeaveClick();
    Run(Mode().StartDelaySec + 1);
    // The start delay has passed with a second to spare, yet the match clock stands at exactly 0
    // while the question is open.
    EXPECT_EQ(Mode().ElpasedTime(), 0);

    Mode().UI->CLeave->OnStayClick();
    Run(0.5);
    // The clock starts at once after the answer, without serving the delay again. The tolerance of
    // 0.02 s is a little more than one frame at 60 a second.
    EXPECT_NEAR(Mode().ElpasedTime(), 0.5, 0.02);
}

TEST_F(MatchFlowTest, NothingUndoesTheFirstPilotsFall) {
    StartFight();
    DestroyPilot(CombatState::Opponent);
    Mode().OnLeaveClick();
    EXPECT_FALSE(Mode().UI->CLeave->IsShown());
    // The panel isn't shown, but its answers are called all the same: neither may stop or change a
    // match that is already decided.
    Mode().UI->CLeave->OnStayClick();
    Mode().UI->CLeave->OnExitClick();
    DestroyPilot(CombatState::Player);
    EXPECT_FALSE(Mode().bRunning());

    Run(2.1);
    Mode().OnCombatEndOKClick();
    RunUntilScene("Lobby");
    // Two pilots fell, but it is one fight and one win: the player's own pilot, falling second,
    // turns nothing into a loss.
    EXPECT_EQ(Stat("TotalCombats"), 1);
    EXPECT_EQ(Stat("TotalWins"), 1);
    EXPECT_EQ(Rating(), Configs::I().CombatRewards.GetRatingReward(1, true).Amount);
}

TEST_F(MatchFlowTest, OnceDecidedNeitherADragNorTheAutopilotDrivesACarAgain) {
    StartFight();
    Mode().ToggleCarAutoMove();
    DestroyPilot(CombatState::Opponent);

    // The drag is written straight into the input's state, and the autopilot is toggled again
    // after it, each with a frame to take effect on the motors.
    Mode().CMove->CurrentDeltaPos = {0.2f, 0};
    Frame();
    Mode().ToggleCarAutoMove();
    Frame();
    const Car& car = *Mode().CState->GetCar(CombatState::Player);
    // With no active parts the loop below would check nothing and pass.
    ASSERT_FALSE(car.ActiveParts.empty());
    for (const SparePartBase* part : car.ActiveParts) {
        if (const auto* wheel = dynamic_cast<const SparePartWheel*>(part)) {
            EXPECT_EQ(wheel->WJoint->Motor.Speed, 0);
        }
    }
}

TEST_F(MatchFlowTest, ACarThatCannotFightSendsThePlayerBackWithNothing) {
    const auto isPilot = [](const FCar::PartPtr& part) { return part->MyType == EType::PILOT; };
    // Each way to spoil a car goes with the beginning of the error line that it must bring. A
    // pilot with an unknown id counts as no pilot, so it gives the same line as a removed one. The
    // last case leaves the car alone and registers a template that builds an empty object.
    const std::pair<std::string, std::function<void(FCar&)>> cases[] = {
        {"CAR IS NOT VALID!", [](FCar& car) { car.UID.clear(); }},
        {"Car DefaultCar has no pilot!", [&](FCar& car) { car.RemovePart(*std::ranges::find_if(car.Parts, isPilot)); }},
        {"Car DefaultCar has no pilot!",
         [&](FCar& car) { (*std::ranges::find_if(car.Parts, isPilot))->UID += "_unknown"; }},
        {"Unable to load the car template!", [](FCar&) { Assets::Register(Car::AssetPath, [](Object&) {}); }},
    };
    for (const auto& [error, spoil] : cases) {
        RestartGame();
        const int freeSlots = Boxes().FreeSlotsAmount();
        auto& car = Player().Data->UserCar;
        // `spoil` changes the player's own car in place, so a copy is kept to put back later.
        const FCar sound = *car;
        spoil(*car);
        // The handler below is subscribed only after this request, so that the car is still spoilt
        // for the fight and is put back when the next scene, the lobby, is asked for.
        CGame::LoadScene("Combat");
        // What the lobby makes of such a car is not the point here.
        CGame::I().eventOnSceneLoadRequest.Subscribe(this, [&](const std::string&) { *car = FCar(sound); });
        RunUntilScene("Combat");
        RunUntilScene("Lobby");

        EXPECT_THAT(Errors(), Contains(StartsWith(error)));
        EXPECT_EQ(Stat("TotalCombats") + Rating(), 0);
        EXPECT_EQ(Boxes().FreeSlotsAmount(), freeSlots);
    }
}

TEST_F(MatchFlowTest, TheRoadTicksOffTheFightsBehind) {
    StartFight();
    Configs::I().CombatRewards.CombatsTillRolette = 4;
    // One fight before and the one lost here make 2 of 4, hence two ticked dots and a slider at 2
    // / 4 = 0.5.
    Player().SetStats("TotalCombats", 1);
    DestroyPilot(CombatState::Player);
    Run(3.5);

    const UIProgressSlider& road = *Mode().UI->CEnd->PSlider;
    std::vector<bool> ticked;
    for (const auto* dot : road.Owner().GetAllInChildren<UIProgressDot>()) {
        // A mark that is active but still scaled down can hardly be seen, so it doesn't count as
        // ticked.
        ticked.push_back(dot->CheckMark->Active() && dot->CheckMark->LocalScale().x > 0.9f);
    }
    EXPECT_THAT(ticked, ElementsAre(true, true, false, false));
    EXPECT_FLOAT_EQ(road.RewardRoadSlider->Value(), 0.5f);
}

TEST_F(MatchFlowTest, TheRoulettePicksTheNearestSectorAndHalvesGoToTheEvenOne) {
    ShowRoulette(Lines(7, "RARE"));
    // Seven sectors over 0 to 180 stand 30 apart. Position 16 is 0.53 of a step and rounds to 1,
    // while the halves go to the even neighbour: 15 is 0.5 and gives 0, 45 is 1.5 and gives 2, 105
    // is 3.5 and gives 4.
    for (const auto& [position, sector] : {std::pair{0, 0}, {15, 0}, {16, 1}, {45, 2}, {90, 3}, {105, 4}, {180, 6}}) {
        Roulette().CurrentRoulettePos = position;
        int index = -1;
        Roulette().GetRewardItem(index);
        EXPECT_EQ(index, sector) << position;
    }

    // The sector that is picked is the one that the pointer is seen over.
    for (int look = 0; look < 10; ++look) {
        Run(0.13);
        int index = -1;
        Roulette().GetRewardItem(index);
        const Vec2 pointer = Roulette().RoulettePointer->Owner().Right();
        // The distance between two unit directions is just under their angle in radians, so the
        // limit is half a sector, 15 degrees, with 0.1 to spare.
        EXPECT_LT((Roulette().Sectors[index]->Owner().Right() - pointer).Length(), 15.1f * DegToRad);
    }
}

TEST_F(MatchFlowTest, ASingleUnknownBoxStandsInTheMiddleAndIsWonOnce) {
    ShowRoulette({"NO_SUCH_BOX"});
    const UIRouletteSector& sector = *Roulette().Sectors.at(0);
    EXPECT_EQ(sector.Owner().LocalRotation(), 0);
    EXPECT_EQ(sector.PartsAmountLabel->Value, "x1");

    // Only the first answer counts: the refusal and the second finished advert that follow must
    // add nothing to `Results`.
    Roulette().OnFinishAds(true);
    Roulette().OnNoThanksClick();
    Roulette().OnFinishAds(true);
    Run(2.5);
    EXPECT_THAT(Results, ElementsAre("NO_SUCH_BOX"));
}

TEST_F(MatchFlowTest, ADeclinedRouletteCannotStillBeStopped) {
    ShowRoulette({"RARE", "EPIC"});
    Roulette().OnNoThanksClick();
    Roulette().OnNoThanksClick();
    // Refusing twice reports a single "none", and from the first refusal on a stop is turned down.
    EXPECT_FALSE(Roulette().OnStopClick());
    Run(2.5);
    EXPECT_THAT(Results, ElementsAre("none"));
}

}  // namespace
}  // namespace Korvex
