/*
 * Checks the lookups, rewards and loading of the game's configs, mostly on small tables built in
 * place. Errors hands over the lines logged so far and empties the log, so each comparison covers
 * only what happened since the call before. Loading is started on a component and may need frames
 * to finish.
 */
#include "framework/Utils/JsonRecord.h"
#include "framework/Utils/Utils.h"
#include "game/Configs/TEMP_UpdateExistingCarsBPConfigs.h"
#include "game/General/KorvexRateUsController.h"
#include "tests/game/GameTest.h"

namespace Korvex {
namespace {

using ConfigsTest = GameTest;

TEST_F(ConfigsTest, TheFirstOfTwoPartsWithOneNameWins) {
    SparePartsConfig parts;
    for (const char* uid : {"1", "2", "1"}) {
        parts.Data.push_back(std::make_shared<FSparePart>(FSparePart{uid, EType::WHEEL, ERarity::COMMON}));
    }
    parts.InitDataTables();
    // The third entry repeats the type and UID of the first and gets into neither lookup.
    EXPECT_EQ(Errors(), Lines{"Duplicate part type and UID: WHEEL : 1  Skip..."});
    EXPECT_EQ(parts.GetByTypeRarity(EType::WHEEL, ERarity::COMMON), (std::vector{parts.Data[0], parts.Data[1]}));
    EXPECT_TRUE(parts.GetByTypeRarity(EType::WHEEL, ERarity::RARE).empty());
    EXPECT_EQ(parts.Get(Item{"WHEEL", "1"}), parts.Data[0]);
    EXPECT_EQ(parts.Get(Item{"wheel", "1"}), nullptr);
}

TEST_F(ConfigsTest, BlueprintsFallIntoBucketsBySize) {
    CarBlueprintsConfig cars;
    EXPECT_EQ(cars.Get("Any"), nullptr);
    for (const int size : {9, 10, 34, 35, 9}) {
        cars.Data.push_back(
            std::make_shared<FCarShort>(FCarShort{std::to_string(size), std::vector<FSparePartShort>(size)}));
    }
    cars.OnEnable();
    EXPECT_EQ(Errors(), Lines{"Duplicated Car blueprint UID! 9 -> Skip..."});

    // The sizes sit on both sides of the edges: 9 and 10 fall into different buckets, and so do 34
    // and 35. Asking for 14 finds the car of 10 parts, and asking for 30 that of 34.
    for (const auto& [size, index] : {std::pair{0, 0}, {14, 1}, {30, 2}, {200, 3}}) {
        EXPECT_EQ(cars.GetAvailableByPartsCount(size), std::vector{cars.Data[index]}) << size;
    }
    // No car falls into the bucket of 22, and the whole list comes back in place of an empty one.
    EXPECT_EQ(cars.GetAvailableByPartsCount(22), cars.Data);
    EXPECT_EQ(cars.Get("34"), cars.Data[2]);
    EXPECT_NE(cars.Get("Unknown"), nullptr);
}

TEST_F(ConfigsTest, EveryThirdFightEarnsTheRouletteBox) {
    const CombatRewardConfig rewards{.DefaultLootBoxReward = {.UID = "PLAIN"},
                                     .RouletteDefaultLootBoxReward = {.UID = "SPIN"},
                                     .DefaultRatingReward = {.Amount = 7},
                                     .WinLoseRatingRewardCoefs = {1.5f, 0.5f}};
    Lines earned;
    for (int fights = 0; fights <= 4; ++fights) {
        Item progress;
        // The progress comes back through the second argument. The third fight fills it to 3/3 and
        // earns the roulette's box, and the fourth starts again at 1/3.
        const Item box = rewards.GetLootBoxReward(fights, progress);
        earned.push_back(fmt::format("{} {}/{}", box.UID, progress.Amount, progress.MaxAmount));
    }
    EXPECT_EQ(earned, (Lines{"PLAIN 0/3", "FIRST_COMBAT_REWARD 1/3", "PLAIN 2/3", "SPIN 3/3", "PLAIN 1/3"}));
    // 7 * 1.5 is 10.5 and 7 * 0.5 is 3.5. A half goes to the even neighbour, which gives 10 and 4.
    EXPECT_EQ(rewards.GetRatingReward(1, true).Amount, 10);
    EXPECT_EQ(rewards.GetRatingReward(1, false).Amount, 4);
}

TEST_F(ConfigsTest, LoadingReportsAMissingTemplateAndASecondInstance) {
    Component& loader = Object::Create("Caller").Add<Component>();
    loader.Start(Configs::Load());
    Frame(2);
    EXPECT_THAT(Errors(), testing::Contains("Unable to load Confgis!"));
    EXPECT_FALSE(Configs::Exist());

    StartConfigs();
    // The configs exist by now, so this load has to refuse, and it does so without waiting for a
    // frame.
    loader.Start(Configs::Load());
    EXPECT_EQ(Errors(), Lines{"Config object is already exist!"});
}

TEST_F(ConfigsTest, TheFrameworksLoaderFindsTheGamesTemplate) {
    Object& parent = Object::Create("Parent");
    Component& loader = parent.Add<Component>();
    loader.Start(Utils::LoadConfigTemplate(parent));
    Frame();
    EXPECT_EQ(Errors(), Lines{"Unable to load Confgis!"});

    Register();
    loader.Start(Utils::LoadConfigTemplate(parent));
    Frame();
    ASSERT_TRUE(Configs::Exist());
    EXPECT_EQ(Configs::I().Owner().Parent(), &parent);
}

TEST_F(ConfigsTest, ARatingIsAskedForOnlyAfterAWinAndEnoughFights) {
    StartConfigs();
    Configs::I().CombatsForRateUsShow = 5;
    auto& rateUs = Object::Create("RateUs").Add<KorvexRateUsController>();
    EXPECT_FALSE(rateUs.ShowRateUsCondition(4, true, 0));
    // The limit itself is enough, but 50 fights do not make up for a loss.
    EXPECT_TRUE(rateUs.ShowRateUsCondition(5, true, 0));
    EXPECT_FALSE(rateUs.ShowRateUsCondition(50, false, 0));
}

TEST_F(ConfigsTest, TheMigrationToolRenumbersOnlyOldWeapons) {
    const auto cars = std::make_shared<CarBlueprintsConfig>();
    cars->Data = {std::make_shared<FCarShort>(Blueprint({"WEAPON_7 WHEEL_7 WEAPON_1_2"}))};
    cars->OnEnable();
    // The same config is listed twice, so the second pass meets a weapon already renumbered and
    // must leave it alone. WHEEL_7 shares the old number but is no weapon.
    Object::Create("Tool").Add<TEMP_UpdateExistingCarsBPConfigs>().configsToUpdate = {cars, cars};
    Frame();
    EXPECT_EQ(ToJson(cars->Get("Test")), ToJson(Blueprint({"WEAPON_5_1 WHEEL_7 WEAPON_1_2"})));
    EXPECT_EQ(TEMP_UpdateExistingCarsBPConfigs::GetNewUID("Saw"), "7");
}

}  // namespace
}  // namespace Korvex
