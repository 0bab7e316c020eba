/*
 * Checks which car the player meets, given the fights, the wins and the parts owned, and how the
 * history of winning cars is kept. `SetRules` swaps the shipped lists for short ones whose cars
 * are named by size, so the names met show which rule chose them. The history is tried on its own,
 * across a restart, and as a stored record that the provider reads in `BeginPlay` and writes in
 * `Save`.
 */
#include <climits>
#include <nlohmann/json.hpp>
#include <ranges>
#include <set>

#include "framework/General/Persistence.h"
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
        // The assignment goes through the base class, so it replaces the rules and leaves the
        // provider's own state, such as the history, as it was.
        static_cast<OpponentsConfig&>(Provider()) = {.m_startCarsUID = {"3", "1"},
                                                     .EasyCars = CarsOfSizes({1, 2, 3}),
                                                     .AllEnemyCarsAvailable = CarsOfSizes({9, 20, 24, 25})};
        Inventory().Clear();
        // The 500 of rating are no spare parts and must not count towards the 40.
        Inventory().Add({{"ARMOR", "2", 30}, {"WHEEL", "1", 10}, {"Resource", "RATING", 500}});
    }

    static Names OpponentsAfter(int fights, int wins) {
        Player().SetStats(Constants::UserStats::TotalCombats, fights);
        Player().SetStats(Constants::UserStats::TotalWins, wins);
        Names met;
        // Asking for a car doesn't move the player on, so many draws can be made for the same
        // statistics. If three cars are equally likely, 50 draws miss a given one with a chance of
        // (2/3)^50, about 2 in a billion.
        for (int i = 0; i < 50; ++i) met.insert(Provider().GetCar()->UID);
        return met;
    }
};

TEST_F(OpponentChoiceTest, StartCarsThenEasyOnesThenOnesThatSuitTheCollection) {
    StartGame();
    SetRules();
    // The first two fights take the start cars in their listed order, whatever their size, and the
    // third goes over to the easy list.
    EXPECT_EQ(OpponentsAfter(0, 0), Names{"3"});
    EXPECT_EQ(OpponentsAfter(1, 1), Names{"1"});
    EXPECT_EQ(OpponentsAfter(2, 2), (Names{"1", "2", "3"}));
    EXPECT_EQ(OpponentsAfter(40, 10), (Names{"1", "2", "3"}));
    // At 40 fights, 10 wins still bring easy cars, and the 11th win opens the list of all enemy
    // cars.
    EXPECT_EQ(OpponentsAfter(40, 11), Names{"9"});

    // The count that goes with these statistics is 20, as the next line checks: cars of 20 and 24
    // parts suit it, those of 9 and 25 don't.
    EXPECT_EQ(OpponentsAfter(24, 18), (Names{"20", "24"}));
    EXPECT_EQ(Provider().GetAdjustedUserSparePartsCount(), 20);
    OpponentsAfter(30, 20);
    EXPECT_EQ(Provider().GetAdjustedUserSparePartsCount(), 21) << "each kind now counts once more";

    Provider().EasyCars = nullptr;
    // The start cars are gone together with the easy list, so even the very first fight falls
    // through to the other list.
    EXPECT_EQ(OpponentsAfter(0, 0), Names{"9"});
    Provider().AllEnemyCarsAvailable = nullptr;
    // With both lists gone there is still a car to fight, the default one, and a single error
    // line.
    EXPECT_EQ(KorvexStatics::GetCombatCar(false)->UID, "AIDefaultCar");
    EXPECT_EQ(Errors(), Lines{"Something went wrong here!"});
}

TEST_F(OpponentChoiceTest, AWinningCarReturnsAsAnOpponentOnceTheFightIsConfirmed) {
    StartGame();
    Provider().CountCar(KorvexStatics::AsFCar(Blueprint({"PILOT_1"}, "Confirmed")));
    CGame::I().OnCombatEndOKClick();
    // This one is counted after the confirmation, and nothing confirms it before the restart, so
    // it is lost.
    Provider().CountCar(KorvexStatics::AsFCar(Blueprint({"PILOT_1 ARMOR_2"}, "Unconfirmed")));

    RestartGame();
    // The restart makes the provider anew, so the rules have to be set again.
    SetRules();
    EXPECT_EQ(OpponentsAfter(40, 11), (Names{"9", "Confirmed"}));
}

TEST_F(OpponentChoiceTest, TheHistoryKeepsTheLastFiveDifferentCars) {
    History history = FromJsonOrLog<History>(R"({"MaxAmount": 0, "UsersCarHistory": [null]})", "History").value();
    // `. ARMOR_1` is the same part in another place and counts as the same car: `Add` returns true
    // but uses up no place.
    for (const char* row : {"ARMOR_1", ". ARMOR_1", "ARMOR_2", "ARMOR_3", "ARMOR_4", "ARMOR_5", "ARMOR_6", "ARMOR_7"}) {
        EXPECT_TRUE(history.Add(std::make_shared<FCarShort>(Blueprint({row}))));
    }
    std::string kept;
    for (const auto& car : history.UsersCarHistory) kept += car->PartsShort.front().UID;
    // The `MaxAmount` of 0 works as five and the null entry is gone. Cars 1 to 5 fill the places,
    // then 6 and 7 overwrite the first two, which gives 67345.
    EXPECT_EQ(kept, "67345");

    // A negative index is no position to count on from: the next car goes to place 0.
    history.CurrentIndex = -7;
    history.Add(std::make_shared<FCarShort>(Blueprint({"ARMOR_8"})));
    EXPECT_EQ(history.CurrentIndex, 0);
}

// However long a stored history is, it is read back whole: new cars take the places after the last written one
// among the first `MaxAmount`, and one that is there already, wherever, is not added again.
TEST_F(OpponentChoiceTest, AStoredHistoryIsReadBackWholeAndItsRingStaysWithinIt) {
    // `Won` lists the cars counted in turn, `Kept` the list expected after saving, and `Written`
    // the saved index, which is the place of the last car added.
    struct Case {
        int MaxAmount, CurrentIndex, Stored;
        const char* Won;
        const char* Kept;
        int Written;
    };
    // An index beyond the ring wraps round: 7 in a ring of 3 is 7 % 3 = 1, so n1 takes place 2 and
    // n2 place 0. A negative one starts again at 0. `INT_MAX` is there because adding one to it
    // would overflow.
    const Case cases[] = {
        {2, 1, 6, "n1 n2", "n1 n2 s3 s4 s5 s6", 1},
        {5, 4, 8, "n1 n2", "n1 n2 s3 s4 s5 s6 s7 s8", 1},
        {7, 6, 7, "n1 n2", "n1 n2 s3 s4 s5 s6 s7", 1},        // more than a new history holds
        {3, 7, 9, "n1 n2", "n2 s2 n1 s4 s5 s6 s7 s8 s9", 0},  // written last beyond the ring
        {3, 50, 4, "n1 n2", "n1 n2 s3 s4", 1},                // beyond the list
        {3, INT_MAX, 4, "n1", "s1 s2 n1 s4", 2},
        {3, -4, 5, "n1 n2", "n1 n2 s3 s4 s5", 1},
        {3, INT_MIN, 5, "n1", "n1 s2 s3 s4 s5", 0},
        {1, 0, 4, "n1 n2", "n2 s2 s3 s4", 0},
        {2, 0, 5, "s5 n1", "s1 n1 s3 s4 s5", 1},  // a car from beyond the ring is there already
        {8, 2, 3, "n1 n2", "s1 s2 s3 n1 n2", 4},  // room in the ring
        {INT_MAX, INT_MAX, 2, "n1 n2", "s1 s2 n1 n2", 3},
        {0, 0, 7, "n1 n2", "s1 n1 n2 s4 s5 s6 s7", 2},  // a ring of none is one of five
        {-3, 9, 6, "n1 n2", "n1 n2 s3 s4 s5 s6", 1},
    };
    // "s3" is a car of three armour plates of one kind, and "n3" of three of another.
    const auto car = [this](std::string_view name) {
        std::vector<std::string> rows(1);
        for (int part = 0; part < std::stoi(std::string(name.substr(1))); ++part) {
            // Each part adds 8 characters, so a row is closed at 8 parts, or 64 characters, and
            // "s9" gets a second row with one part.
            if (rows.back().size() > 60) rows.emplace_back();
            rows.back() += name[0] == 's' ? "ARMOR_1 " : "ARMOR_2 ";
        }
        return Blueprint(rows, name);
    };
    const auto names = [](std::string_view text) {
        std::vector<std::string> words;
        for (const auto word : std::views::split(text, ' ')) words.emplace_back(word.begin(), word.end());
        return words;
    };

    StartGame();
    for (const Case& row : cases) {
        SCOPED_TRACE(
            fmt::format("MaxAmount {}, CurrentIndex {}, {} cars", row.MaxAmount, row.CurrentIndex, row.Stored));
        Json stored{
            {"MaxAmount", row.MaxAmount}, {"CurrentIndex", row.CurrentIndex}, {"UsersCarHistory", Json::array()}};
        for (int number = 1; number <= row.Stored; ++number) {
            stored["UsersCarHistory"].push_back(Json::parse(ToJson(car(fmt::format("s{}", number)))));
        }
        Persistence::SaveEncryptedJson(CarBlueprintsProvider::SaveKey, stored.dump());
        // Called again on the running provider, to make it read the record that has just been
        // stored under its key.
        Provider().BeginPlay();
        for (const std::string& won : names(row.Won)) Provider().CountCar(KorvexStatics::AsFCar(car(won)));
        Provider().Save();

        const Json saved = Json::parse(Persistence::GetEncryptedJson(CarBlueprintsProvider::SaveKey).value());
        std::vector<std::string> kept;
        for (const Json& blueprint : saved.at("UsersCarHistory")) kept.push_back(blueprint.at("UID"));
        EXPECT_EQ(kept, names(row.Kept));
        EXPECT_EQ(saved.at("CurrentIndex"), row.Written);
    }
}

}  // namespace
}  // namespace Korvex
