/*
 * Plays whole fights and solo drives between real cars and holds the outcomes to bounds, so that a
 * change to parts or cars that upsets the game's balance fails here. BalanceTest keeps one
 * ProvingGround for a test: its Fight and Alone run the simulation and hand back measurements, and
 * the tests judge these. The last two tests ask for repeatability instead. They compare results
 * exactly, between two plays with a restart in between, and between a run of several pairings and
 * each pairing alone.
 */
#include "engine/Physics/Body.h"
#include "framework/Utils/JsonRecord.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Combat/SpareParts/Weapon/HoldWhilePaused.h"
#include "game/Configs/Configs.h"
#include "tests/support/EngineTest.h"
#include "tools/arena/ArenaGame.h"

namespace Korvex {

namespace {

/// A short version of what the arena tool measures.
class BalanceTest : public EngineTest {
protected:
    ProvingGround Ground{*Device, *Game};
    const OpponentsConfig& Opponents = Configs::I().Opponents;

    // Turns rows of part names into a car by way of a JSON record, one string for a row. The
    // result is dereferenced at once, so a picture has to parse.
    static FCarShort Drawn(const std::vector<std::string>& picture) {
        return *FromJsonOrLog<FCarShort>(fmt::format(R"({{"UID": "Drawn", "Picture": {}}})", ToJson(picture)), "test");
    }

    // What any decided fight must satisfy, whoever wins. Winner is an optional side, so the first
    // check asks whether there is one at all: a win of side 0, the left car, passes it too.
    ProvingGround::Match ExpectSoundFight(const FCarShort& left, const FCarShort& right) {
        const ProvingGround::Match match = Ground.Fight(left, right);
        EXPECT_TRUE(match.Winner);
        EXPECT_LT(match.Seconds, 90);
        EXPECT_LT(match.Flex, 0.75f);
        EXPECT_FALSE(match.Escaped);
        return match;
    }
};

TEST_F(BalanceTest, TheRosterHasCarsOfEverySize) {
    EXPECT_EQ(Opponents.m_startCarsUID.size(), 3u);
    // The three start cars are looked up in this same set by the tutorial's test, hence three and
    // at least eight more.
    EXPECT_GE(Opponents.EasyCars->Data.size(), 3u + 8);
    EXPECT_EQ(Configs::I().CarBPs->Get("AIDefaultCar")->UID, "AIDefaultCar");
    for (int bucket = 0; bucket < CarBlueprintsConfig::BucketCount; ++bucket) {
        EXPECT_GE(Opponents.AllEnemyCarsAvailable->TableByPartsCount[bucket].size(), 4u) << "bucket " << bucket;
    }
}

TEST_F(BalanceTest, EveryOpponentDrivesForwardUprightAndUnhurt) {
    for (const CarBlueprintsConfig* set : Ground.ShippedSets()) {
        for (const auto& car : set->Data) {
            SCOPED_TRACE(car->UID);
            const ProvingGround::Drive drive = Ground.Alone(*car, 3);
            EXPECT_GT(drive.Distance, 5);
            EXPECT_EQ(drive.SelfDamage, 0);
            EXPECT_TRUE(drive.Upright);
        }
    }
}

TEST_F(BalanceTest, TheHoppersLeaveTheGroundAndStayUpright) {
    for (const char* uid : {"Grasshopper", "Dragonfly"}) {
        const ProvingGround::Drive drive = Ground.Alone(*Opponents.AllEnemyCarsAvailable->Get(uid));
        EXPECT_GT(drive.Airborne, 1) << uid;
        EXPECT_TRUE(drive.Upright) << uid;
    }
}

TEST_F(BalanceTest, TheTutorialsWeaponBeatsTheStartCars) {
    // A copy, so the tutorial's part is not added to the shared config.
    FCarShort car = Configs::I().NewUserCar;
    car.PartsShort.push_back(Configs::I().TutorialPart);
    for (const std::string& uid : Opponents.m_startCarsUID) {
        const ProvingGround::Match match = ExpectSoundFight(car, *Opponents.EasyCars->Get(uid));
        // Side 0 is the first argument of the fight, here the player's car.
        EXPECT_EQ(match.Winner, 0) << uid;
        EXPECT_FALSE(match.Spiked) << uid;
        EXPECT_LT(match.Lull, 4) << uid;
    }
}

TEST_F(BalanceTest, AUsualFightIsNeitherOverAtOnceNorDragsOn) {
    std::vector<float> seconds;
    for (const auto& [bucket, cars] : Opponents.AllEnemyCarsAvailable->TableByPartsCount) {
        SCOPED_TRACE(bucket);
        // The first and the last car of a size meet, so every bucket gives one fight.
        seconds.push_back(ExpectSoundFight(*cars.front(), *cars.back()).Seconds);
    }
    std::ranges::sort(seconds);
    // The median is judged, so one unusually short or long pairing doesn't fail the test, though
    // each still has to pass the limits of ExpectSoundFight. With five buckets it is the third
    // shortest fight.
    EXPECT_GT(seconds[seconds.size() / 2], 10);
    EXPECT_LT(seconds[seconds.size() / 2], 35);
}

TEST_F(BalanceTest, NeitherSideHasAnEdge) {
    const FCarShort gunner = Drawn({"ARMOR_2 PILOT_1 WEAPON_2_5", "WHEEL_2 WHEEL_2 ."});
    int rightWins = 0;
    // The same car stands on both sides, which leaves the side as the only difference. Winner is 0
    // or 1, so the sum counts the wins of the right; an undecided fight counts as none. A fair
    // coin tossed twenty times leaves the range of 3 to 17 about four times in ten thousand.
    for (int i = 0; i < 20; ++i) rightWins += Ground.Fight(gunner, gunner).Winner.value_or(0);
    EXPECT_GE(rightWins, 3);
    EXPECT_LE(rightWins, 17);
}

TEST_F(BalanceTest, CarsBuiltByAccidentStillFinish) {
    const std::vector<std::vector<std::string>> pictures{
        {"PILOT_1"},
        {"ARMOR_4 WEAPON_1_6", "PILOT_1 WEAPON_1_3"},
        {"ARMOR_10 PILOT_1 ARMOR_10", "WHEEL_5 . WHEEL_5"},
        {"FORCE_SPRING_1", "FORCE_SPRING_1", "PILOT_1", "FORCE_SPRING_1", "FORCE_SPRING_1"},
        {"FORCE_3 PILOT_1 FORCE_3@180", ". FORCE_3@90 ."},
        {"PILOT_1", "ARMOR_10", "ARMOR_10", "ARMOR_10", "ARMOR_10", "WHEEL_3"},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.front());
        ExpectSoundFight(Drawn(picture), Drawn(picture));
    }
}

TEST_F(BalanceTest, AShotWaitsOutAPauseAndThenFliesOn) {
    // The return type is spelled out because one path returns a pointer to an object and the other
    // nullptr, from which no common type can be deduced.
    const auto flyingShot = []() -> Object* {
        for (const auto* shot : Scenes::Root().GetAllInChildren<HoldWhilePaused>()) {
            if (shot->Owner().Active()) return &shot->Owner();
        }
        return nullptr;
    };
    bool paused = false;
    Ground.AfterFrame = [&](float) {
        const Object* shot = flyingShot();
        // The order matters: while no shot flies, the exchange isn't reached and the flag stays
        // false. The first shot sets it before the frames below are run, so the pause is tried
        // once.
        if (!shot || std::exchange(paused, true)) return;
        const Vec2 firedAt = shot->Position();
        CombatGameMode::I().ToggleCombatPause(true);
        Run(5);
        EXPECT_TRUE(shot->Active());
        EXPECT_EQ(shot->Position(), firedAt);
        CombatGameMode::I().ToggleCombatPause(false);
        Run(0.1);
        EXPECT_GT(shot->Position().x, firedAt.x + 1);
    };
    Ground.Alone(Drawn({"PILOT_1 WEAPON_2_3"}), 1);
    // Without this the test would pass even if no shot had ever been found.
    EXPECT_TRUE(paused);
}

/// Every balance figure stands on this: the same seed plays the same match, whatever the wall clock says.
using ReplayTest = EngineTest;

TEST_F(ReplayTest, AMatchPlaysTheSameTwiceFromOneSeed) {
    struct Outcome {
        std::optional<int> Winner;
        float Seconds = 0;
        std::vector<std::tuple<std::string, Vec2, float>> Poses;  // of every body, in the order of the tree
    };
    const auto play = [&] {
        // Made anew for each play, from the device and the game of that moment, as there is a
        // restart between the two.
        ProvingGround ground(*Device, *Game);
        // Guns that spread at random, a rocket, dynamite and saws.
        const CarBlueprintsConfig& pool = *Configs::I().Opponents.AllEnemyCarsAvailable;
        const ProvingGround::Match match = ground.Fight(*pool.Get("Watchtower"), *pool.Get("Sapper"));
        Outcome outcome{match.Winner, match.Seconds, {}};
        for (const Body* body : Scenes::Root().GetAllInChildren<Body>()) {
            outcome.Poses.emplace_back(body->Owner().Path(), body->Owner().Position(), body->Owner().Rotation());
        }
        return outcome;
    };

    const Outcome first = play();
    Restart(3600);
    const Outcome second = play();
    // A winner and a good number of bodies are demanded first, since two empty outcomes would be
    // equal as well.
    ASSERT_TRUE(first.Winner);
    EXPECT_GT(first.Poses.size(), 20u);
    EXPECT_EQ(second.Winner, first.Winner);
    EXPECT_EQ(second.Seconds, first.Seconds);
    ASSERT_EQ(second.Poses.size(), first.Poses.size());
    for (size_t i = 0; i < first.Poses.size(); ++i) {
        EXPECT_EQ(second.Poses[i], first.Poses[i]) << std::get<0>(first.Poses[i]);
    }
}

/// The arena tool plays each match of a whole run in a game of its own, so that any one of them, played alone from the
/// run's seed, comes out as it did in the run.
TEST(ArenaRunTest, AMatchOfAWholeRunPlaysAloneAsItDidInTheRun) {
    const StandIns::HeadlessDevice::Options options{.Seed = 7};
    const std::vector<ArenaGame::Pairing> pairings = ArenaGame(options).ShippedPairings();
    // Also guarantees that the four pairings taken below exist.
    ASSERT_GT(pairings.size(), 200u);
    // The first four of the run, among them nail guns, which spread at random.
    const std::span<const ArenaGame::Pairing> run(pairings.begin(), 4);

    std::vector<ProvingGround::Match> inRun, alone;
    ArenaGame::PlayEach(options, run, [&](const auto&, const auto& match) { inRun.push_back(match); });
    for (const auto& pairing : run) {
        // A run of one: the span points at this single pairing.
        ArenaGame::PlayEach(options, {&pairing, 1}, [&](const auto&, const auto& match) { alone.push_back(match); });
    }

    ASSERT_EQ(inRun.size(), run.size());
    ASSERT_EQ(alone.size(), run.size());
    for (size_t i = 0; i < run.size(); ++i) {
        SCOPED_TRACE(run[i].first.UID + " against " + run[i].second.UID);
        EXPECT_TRUE(inRun[i].Winner);
        EXPECT_EQ(alone[i].Winner, inRun[i].Winner);
        EXPECT_EQ(alone[i].Seconds, inRun[i].Seconds);
        EXPECT_EQ(alone[i].Lull, inRun[i].Lull);
        EXPECT_EQ(alone[i].Flex, inRun[i].Flex);
        EXPECT_EQ(alone[i].Spiked, inRun[i].Spiked);
    }
}

}  // namespace

}  // namespace Korvex
