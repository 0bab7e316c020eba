// Plays the game from a new profile as a sensible person or a newcomer would, and prints a line of JSON for each fight.

#include <sys/resource.h>
#include <cstdlib>

#include <cstdio>
#include <filesystem>

#include "app/Allocator.h"
#include "framework/Utils/JsonRecord.h"
#include "platform/Clock.h"
#include "platform/Desktop/FolderContent.h"
#include "scenes/Catalogue.h"
#include "standins/TempFolder.h"
#include "tools/career/Career.h"

using namespace Korvex;

namespace {

// The defaults in brackets repeat the initial values of Arguments by hand, so change both
// together.
constexpr const char* Usage = R"(usage: career [OPTION]...
  --seed N        of the game's chance and the player's whims (1)
  --fights N      how many to play (60)
  --data DIR      keeps the profile there, and goes on with one that is there
  --shots FOLDER  saves a picture of each fight, and of the lobby before it
  --player WHO    sensible, or newcomer: puts each new part on the first cell where it joins the car, never
                  swaps one for a better one, never forges, and declines every advert (sensible)
  --adverts WHICH takes some adverts (watch), or declines every one (skip); a newcomer declines them all
  --lobby S       stays at least S seconds in the lobby before each fight (0)
  --window        draws every frame into a real window of 1280x720, as the game does
)";

struct Arguments {
    std::uint64_t Seed = 1;
    int Fights = 60;
    std::string DataFolder, ShotsFolder;
    bool TakesAdverts = true;
    Tools::Career::Player Player = Tools::Career::Player::Sensible;
    double LobbySeconds = 0;
    bool InWindow = false;
};

/// Throws when a number is none.
std::optional<Arguments> Parse(std::span<char*> words) {
    // An option that is absent keeps its initial value; one given twice keeps the last.
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string name = words[i];
        // The one option without a value, so it is handled before the step that would take the
        // next word as its value.
        if (name == "--window") {
            arguments.InWindow = true;
            continue;
        }
        // Steps onto the value: for "--fights 5" the name is word 0 and the value word 1, and the
        // loop then goes on at word 2. A name that ends the line has no value, which gives the
        // usage text.
        if (++i == words.size()) return std::nullopt;
        const std::string value = words[i];
        if (name == "--seed") {
            // std::stoull throws when the text starts with no number or the number is too large;
            // main then prints that failure, not the usage.
            arguments.Seed = std::stoull(value);
        } else if (name == "--fights") {
            arguments.Fights = std::stoi(value);
        } else if (name == "--data") {
            arguments.DataFolder = value;
        } else if (name == "--shots") {
            // A value other than these two fails the whole condition and falls through to the last
            // branch, as an unknown name does.
            arguments.ShotsFolder = value;
        } else if (name == "--adverts" && (value == "watch" || value == "skip")) {
            arguments.TakesAdverts = value == "watch";
        } else if (name == "--player" && (value == "sensible" || value == "newcomer")) {
            arguments.Player = value == "sensible" ? Tools::Career::Player::Sensible : Tools::Career::Player::Newcomer;
        } else if (name == "--lobby") {
            arguments.LobbySeconds = std::stod(value);
        } else {
            return std::nullopt;
        }
    }
    return arguments;
}

double PeakMegabytes() {
    // The peak is that of the whole process so far, so it never falls from one fight to the next.
    // Linux counts ru_maxrss in kilobytes: 204800 gives 200.0.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void Run(const Arguments& arguments) {
    // Declared before the playthrough, and so destroyed after it: the folder outlasts the game
    // that may keep its profile there.
    const StandIns::TempFolder scratch;
    Tools::Playthrough play;
    // The options are filled in before Start.
    play.Options.Device.DataFolder = arguments.DataFolder.empty() ? scratch.Path() : arguments.DataFolder;
    play.Options.Device.Seed = arguments.Seed;
    play.Options.Device.InWindow = arguments.InWindow;
    play.Start();
    play.Game->DrawsEveryFrame = arguments.InWindow;
    // Reads the device's clock anew at each call, so these are minutes of the game's time.
    const auto minutes = [&] { return play.Game->Device().GetClock().Steady() / 60; };

    Tools::Career career(play, arguments.Seed, arguments.TakesAdverts, arguments.Player);
    career.LobbySeconds = arguments.LobbySeconds;
    int played = 0, wins = 0;
    std::vector<int> interstitialsAfter, inFirstHour;
    if (!arguments.ShotsFolder.empty()) {
        std::filesystem::create_directories(arguments.ShotsFolder);
        career.Snapshot = [&](std::string_view place) {
            // The picture is taken inside PlayFight, before the count goes up, hence the 1 added:
            // the first fight gives 001_lobby.png and 001_fight.png.
            play.Screenshot(fmt::format("{}/{:03}_{}.png", arguments.ShotsFolder, played + 1, place));
        };
    }

    career.Begin();
    while (played < arguments.Fights) {
        const Tools::Career::Fight fight = career.PlayFight();
        wins += fight.Won;
        ++played;
        if (fight.Interstitial) {
            interstitialsAfter.push_back(played);
            // The time is read once PlayFight has returned, so a fight that ends at 59.9 minutes
            // with a return at 60.2 is left out.
            if (minutes() <= 60) inFirstHour.push_back(played);
        }
        // Doubled braces print as single ones. ToJson supplies the quotes of the opponent's name,
        // so its placeholder has none.
        fmt::print(R"({{"fight": {}, "result": "{}", "seconds": {:.1f}, "opponent": {}, "opponent_parts": {}, )"
                   R"("car_parts": {}, "parts_owned": {}, "interstitial": {}, "minutes": {:.1f}, "peak_mb": {:.1f}, )"
                   R"("errors": {}}})"
                   "\n",
                   played, fight.Won ? "win" : "loss", fight.Seconds, ToJson(fight.Opponent), fight.OpponentParts,
                   fight.CarParts, fight.PartsOwned, fight.Interstitial, minutes(), PeakMegabytes(),
                   ToJson(play.Errors()));
        // Sends each line out at once, even into a pipe, so the fights already played stay on
        // record if a later one throws.
        std::fflush(stdout);
    }
    // The totals come only after the last fight; with zero fights this is the sole line.
    fmt::print(R"({{"fights": {}, "wins": {}, "minutes": {:.1f}, "rewarded_adverts": {}, "interstitials": {}, )"
               R"("interstitials_after": {}, "interstitials_after_in_first_hour": {}, "parts_forged": {}, )"
               R"("peak_mb": {:.1f}, "screens_met": {}, "screens_missed": {}}})"
               "\n",
               played, wins, minutes(), career.RewardedAdverts, career.Interstitials, ToJson(interstitialsAfter),
               ToJson(inFirstHour), career.PartsForged, PeakMegabytes(), ToJson(career.ScreensMet()),
               ToJson(career.ScreensMissed()));
}

}  // namespace

// Exits with 0 after a full run, EXIT_FAILURE when the content check fails, and 2 for bad
// arguments or an exception.
int main(int count, char** words) {
    App::TuneAllocator();
    try {
        if (!Korvex::ContentHolds(Platform::FolderContent())) return EXIT_FAILURE;  // before the data folder
        // Skips the program's own name. With no other words the span is empty and the defaults
        // apply.
        if (const auto arguments = Parse({words + 1, std::size_t(count - 1)})) {
            Run(*arguments);
            return 0;
        }
        fmt::print(stderr, "{}", Usage);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "career: {}\n", failure.what());
    }
    return 2;
}
