/*
 * Gives stress tests a well-stocked player and ways to move between lobby and fight from whatever
 * state the game is in. Navigation works by looking and tapping: it clears one obstacle at a time,
 * pauses, and looks again until the goal is reachable or patience runs out. StartRich writes to
 * the player's data directly and then restarts, so the tests begin from a saved game.
 */
#include "tests/play/StressTest.h"

#include <cstdlib>

#include "game/Combat/CombatGameMode.h"
#include "game/Configs/Configs.h"
#include "game/Constructor/Constructor.h"
#include "game/General/Achievements.h"
#include "game/General/CGame.h"
#include "game/General/CarBlueprintsProvider.h"
#include "game/General/KorvexStatics.h"

using namespace Korvex;

namespace {

constexpr double Patience = 150;  // seconds: a whole fight, its end screen and an advert
constexpr double Glance = 0.2;    // seconds between two taps

}  // namespace

int StressTest::Setting(const char* variable) {
    const char* value = std::getenv(variable);
    // A value that is not a number makes stoi throw, which ends the test instead of running it
    // with a wrong setting.
    return value ? std::stoi(value) : 1;
}

void StressTest::StartRich() {
    Start();
    ReachLobby();

    CGame& game = CGame::I();
    User& user = *game.MyUser;
    for (const auto& part : Configs::I().AllSpares.Data) {
        if (part->MyType != EType::PILOT) user.Data->Inv->Add(Item{NameOf(part->MyType), part->UID, 3});
    }
    const auto& cars = Configs::I().Opponents.AllEnemyCarsAvailable->Data;
    // Spreads neighbouring seeds over the list: with 10 cars, seed 1 picks index 7 and seed 2
    // picks index 4.
    user.Data->UserCar = KorvexStatics::AsFCar(cars[std::size_t(Seed) * 7 % cars.size()]);
    for (const auto& part : user.Data->UserCar->Parts) {
        if (part->MyType != EType::PILOT) user.Data->Inv->Add(KorvexStatics::AsItem(part));
    }
    user.Data->Inv->Add(Item{"Resource", "RATING", 400});
    user.SetStats(Korvex::Constants::UserStats::TotalCombats, 40);
    user.SetStats(Korvex::Constants::UserStats::TotalWins, 25);
    user.Save();
    // Fights 15 to 39 are won, which gives the 25 wins in 40 fights set in the statistics above.
    for (int fight = 0; fight < 40; ++fight) game.Achievements()->OnEventOnCombatEnd({.bWin = fight >= 15});
    game.CarProvider->CountCar(user.Data->UserCar);
    game.CarProvider->Save();
    for (const char* uid : {"LEGENDARY", "EPIC", "RARE", "COMMON"}) {
        Item box{"LootBox", uid, 1};
        game.AddCombatReward(&box);
    }

    Restart(100);
    ReachLobby();
}

void StressTest::GetToTheLobby() {
    const auto arrived = [&] {
        // A tap may have uncovered something else, so the screen is judged afresh after the next
        // pause.
        if (Dismiss()) return false;
        const Object* play = Find("Play");
        return play && Game->Reachable(*play);
    };
    for (double waited = 0; !arrived(); waited += Glance) {
        // Only the pauses count as waiting. The error names what covers the middle of the screen,
        // or else the scene.
        if (waited > Patience) {
            const Object* obstacle = Game->HitAt(Screen::Size() / 2);
            throw std::runtime_error("No way out of " + (obstacle ? obstacle->Path() : Scenes::ActiveName()));
        }
        Wait(Glance);
    }
}

void StressTest::GetIntoAFight() {
    // A tap that came just before may still be opening something, or be starting a fight already.
    for (int attempt = 0; attempt < 3 && !(attempt > 0 && CombatGameMode::Exist()); ++attempt) {
        GetToTheLobby();
        // Asked before the tap: without a pilot Play starts no fight, so he is seated and the next
        // attempt taps again.
        const bool hasPilot = Constructor::I().HasPilot();
        Tap("Play");
        Wait(1);
        if (!hasPilot) SeatThePilot();
    }
    WaitUntil("the fight", [] { return CombatGameMode::Exist() && CombatGameMode::I().bRunning(); });
}

PlayTest::Lines StressTest::Surprises() {
    Lines errors = Errors();
    std::erase_if(errors, [&](const std::string& line) {
        // Compares beginnings only, so the varying end of a message doesn't matter.
        return std::ranges::any_of(ExpectedErrors, [&](const std::string& start) { return line.starts_with(start); });
    });
    return errors;
}

bool StressTest::Dismiss() {
    // The order is the priority. The search stops at the first successful tap, so one call taps
    // one button at most.
    return std::ranges::any_of(std::array{"Accept", "Close", "OK", "NoThanks", "Later", "LoseIt", "No", "Stay", "Back"},
                               [&](const char* name) { return TapIfReachable(name); });
}

bool StressTest::TapIfReachable(std::string_view path) {
    for (Object* object : FindAll(path)) {
        // Several objects can share a path, so a covered one doesn't end the search.
        if (!Game->Reachable(*object)) continue;
        Tap(*object);
        return true;
    }
    return false;
}

/// For a game that was killed while the pilot was being carried.
void StressTest::SeatThePilot() {
    Object& entry = Get("Parts/List/Content/PILOT_1");
    ScrollTo(entry);
    // Measured after scrolling, which moves the entry.
    const Vec2 from = Game->RectOf(entry)->Center();
    Game->Down(from);
    // A short sideways move begins the drag before the pointer heads for the slot.
    Game->Move(from + Vec2{20, 0});
    Game->Move(Game->RectOf(Get("Slot_3_1"))->Center());
    Game->Up();
}
