#include <set>

#include "framework/Utils/JsonRecord.h"
#include "game/General/CarBlueprintsProvider.h"
#include "game/General/KorvexStatics.h"
#include "tests/game/GameTest.h"

namespace Korvex {
namespace {

using History = CarBlueprintsProvider::FCarBlueprintsSaveData;
using Names = std::set<std::string>;

class OpponentChoiceTest : public GameTest {
protected:
    static CarBlueprintsProvider& Provider() { return *CGame::I().CarProvider; }

    /// Each car is named after its number of parts.
    static std::shared_ptr<CarBlueprintsConfig> CarsOfSizes(std::initializer_list<int> sizes) {
        auto cars = std::make_shared<CarBlueprintsConfig>();
        for (const int size : sizes) {
            cars->Data.push_back(
                std::make_shared<FCarShort>(FCarShort{std::to_string(size), std::vector<FSparePartShort>(size)}));
        }
        cars->OnEnable();
        return cars;
    }

    /// Two start cars, and a player who owns 40 parts of two kinds.
    static void SetRules() {
        static_cast<OpponentsConfig&>(Provider()) = {.m_startCarsUID = {"3", "1"},
                                                     .EasyCars = CarsOfSizes({1, 2, 3}),
                                                     .AllEnemyCarsAvailable = CarsOfSizes({9, 20, 24, 25})};
        Inventory().Clear();
        Inventory().Add({{"ARMOR", "2", 30}, {"WHEEL", "1", 10}, {"Resource", "RATING", 500}});
    }

    static Names OpponentsAfter(int fights, int wins) {
        Player().SetStats(Constants::UserStats::TotalCombats, fights);
        Player().SetStats(Constants::UserStats::TotalWins, wins);
        Names met;
        for (int i = 0; i < 50; ++i) met.insert(Provider().GetCar()->UID);
        return met;
    }
};

TEST_F(OpponentChoiceTest, StartCarsThenEasyOnesThenOnesThatSuitTheCollection) {
    StartGame();
    SetRules();
    EXPECT_EQ(OpponentsAfter(0, 0), Names{"3"});
    EXPECT_EQ(OpponentsAfter(1, 1), Names{"1"});
    EXPECT_EQ(OpponentsAfter(2, 2), (Names{"1", "2", "3"}));
    EXPECT_EQ(OpponentsAfter(40, 10), (Names{"1", "2", "3"}));
    EXPECT_EQ(OpponentsAfter(40, 11), Names{"9"});

    EXPECT_EQ(OpponentsAfter(24, 18), (Names{"20", "24"}));
    EXPECT_EQ(Provider().GetAdjustedUserSparePartsCount(), 20);
    OpponentsAfter(30, 20);
    EXPECT_EQ(Provider().GetAdjustedUserSparePartsCount(), 21) << "each kind now counts once more";

    Provider().EasyCars = nullptr;
    EXPECT_EQ(OpponentsAfter(0, 0), Names{"9"});
    Provider().AllEnemyCarsAvailable = nullptr;
    EXPECT_EQ(KorvexStatics::GetCombatCar(false)->UID, "AIDefaultCar");
    EXPECT_EQ(Errors(), Lines{"Something went wrong here!"});
}

TEST_F(OpponentChoiceTest, AWinningCarReturnsAsAnOpponentOnceTheFightIsConfirmed) {
    StartGame();
    Provider().CountCar(KorvexStatics::AsFCar(Blueprint({"PILOT_1"}, "Confirmed")));
    CGame::I().OnCombatEndOKClick();
    Provider().CountCar(KorvexStatics::AsFCar(Blueprint({"PILOT_1 ARMOR_2"}, "Unconfirmed")));

    RestartGame();
    SetRules();
    EXPECT_EQ(OpponentsAfter(40, 11), (Names{"9", "Confirmed"}));
}

TEST_F(OpponentChoiceTest, TheHistoryKeepsTheLastFiveDifferentCars) {
    History history = FromJsonOrLog<History>(R"({"MaxAmount": 0, "UsersCarHistory": [null]})", "History").value();
    for (const char* row : {"ARMOR_1", ". ARMOR_1", "ARMOR_2", "ARMOR_3", "ARMOR_4", "ARMOR_5", "ARMOR_6", "ARMOR_7"}) {
        EXPECT_TRUE(history.Add(std::make_shared<FCarShort>(Blueprint({row}))));
    }
    std::string kept;
    for (const auto& car : history.UsersCarHistory) kept += car->PartsShort.front().UID;
    EXPECT_EQ(kept, "67345");

    history.CurrentIndex = -7;
    history.Add(std::make_shared<FCarShort>(Blueprint({"ARMOR_8"})));
    EXPECT_EQ(history.CurrentIndex, 0);
}

}  // namespace
}  // namespace Korvex
