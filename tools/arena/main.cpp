// Plays blueprints against each other and prints a line of JSON for each match.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Allocator.h"
#include "framework/Utils/JsonRecord.h"
#include "platform/Desktop/FolderContent.h"
#include "scenes/Catalogue.h"
#include "tools/TimedDraw.h"
#include "tools/arena/ArenaGame.h"

using namespace Korvex;

namespace {

constexpr const char* Usage = R"(usage: arena [OPTION]... (LEFT RIGHT | --all | --alone UID)
  --seed N         of the game's chance
  --cars FILE      more blueprints: a JSON array of them
  --film FOLDER    saves a picture every so often, and prints the time that drawing takes
  --every SECONDS  between two pictures (0.5)
  --size WxH       of the pictures (1280x720)
)";

// What the command line asks for. Once Parse has accepted it, just one of All, Alone and Cars is
// set, and Cars then holds two names.
struct Arguments {
    StandIns::HeadlessDevice::Options Device;
    std::string CarsFile, FilmFolder, Alone;
    float FilmEvery = 0.5f;
    bool All = false;
    std::vector<std::string> Cars;
};

/// Throws when a number is none.
std::optional<Arguments> Parse(std::span<char*> words) {
    Arguments arguments;
    // Starts after the program's own name. `--all` and plain words stand alone; for the rest, the
    // index moves on to the value before the option is looked at, so `word` is the option and
    // `words[i]` its value. An option that ends the line without a value is refused.
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string word = words[i];
        if (word == "--all") {
            arguments.All = true;
        } else if (!word.starts_with("--")) {
            arguments.Cars.push_back(word);
        } else if (++i == words.size()) {
            return std::nullopt;
        } else if (word == "--seed") {
            arguments.Device.Seed = std::stoull(words[i]);
        } else if (word == "--cars") {
            arguments.CarsFile = words[i];
        } else if (word == "--alone") {
            arguments.Alone = words[i];
        } else if (word == "--film") {
            arguments.FilmFolder = words[i];
        } else if (word == "--every") {
            arguments.FilmEvery = std::stof(words[i]);
        } else {
            auto& screen = arguments.Device;
            // Unknown options end up here too and are refused by the first test. Both numbers have
            // to be read: `1280x720` gives two, `1280` only one.
            if (word != "--size" || std::sscanf(words[i], "%dx%d", &screen.Width, &screen.Height) != 2)
                return std::nullopt;
        }
    }
    // Each kind of task adds one, so `--all` together with two cars makes two and is refused, as
    // is a line with no task at all.
    const int tasks = arguments.All + !arguments.Alone.empty() + !arguments.Cars.empty();
    if (tasks != 1 || (!arguments.Cars.empty() && arguments.Cars.size() != 2)) return std::nullopt;
    return arguments;
}

// Gives the cars or throws with the path in the message, both when the file cannot be opened and
// when its text is not the expected JSON.
std::vector<FCarShort> ReadCars(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Unable to read " + path);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    auto cars = FromJson<std::vector<FCarShort>>(text.str(), error);
    if (!cars) throw std::runtime_error(path + ": " + error);
    return *cars;
}

/// With the seed, which with the two cars replays the match alone.
void PrintMatch(const ArenaGame::Pairing& pairing, const ProvingGround::Match& match, std::uint64_t seed) {
    const auto& [left, right] = pairing;
    // Doubled braces print as single ones. The names go through ToJson because the format puts no
    // quotes around them, and a match without a winner prints null.
    fmt::print(R"({{"left": {}, "right": {}, "winner": {}, "seconds": {:.2f}, "lull": {:.2f}, "flex": {:.3f}, )"
               R"("spiked": {}, "escaped": {}, )"
               R"("frame_ms": {:.3f}, "frame_p99_ms": {:.3f}, "solver_ms": {:.3f}, "build_ms": {:.1f}, "seed": {}}})"
               "\n",
               ToJson(left.UID), ToJson(right.UID), match.Winner ? std::to_string(*match.Winner) : "null",
               match.Seconds, match.Lull, match.Flex, match.Spiked, match.Escaped, match.FrameMs, match.FrameP99Ms,
               match.SolverMs, match.BuildMs, seed);
    // Sends each line on as its match ends, even into a pipe or a file, where output would
    // otherwise wait for a full buffer.
    std::fflush(stdout);
}

/// What tells a good roster: every match decided, and decided by the weapons rather than by waiting for the walls.
void PrintSummary(const std::vector<ProvingGround::Match>& matches) {
    // The longest and the median below need at least one match.
    if (matches.empty()) return;
    std::vector<float> seconds;
    float longestLull = 0, flex = 0;
    for (const auto& match : matches) {
        seconds.push_back(match.Seconds);
        longestLull = std::max(longestLull, match.Lull);
        flex = std::max(flex, match.Flex);
    }
    // Once sorted, the last is the longest and the one at half the count is the median; of four
    // matches that is the third, the upper of the middle two.
    std::ranges::sort(seconds);
    const auto count = [&](auto test) { return std::ranges::count_if(matches, test); };
    // The key `lulls_of_8_s` in the output names this value, so the two have to change together.
    constexpr float LongLull = 8;  // seconds
    fmt::print(R"({{"matches": {}, "undecided": {}, "longest": {:.2f}, "median": {:.2f}, "lulls_of_8_s": {}, )"
               R"("longest_lull": {:.2f}, "spiked": {}, "escaped": {}, "flex": {:.3f}}})"
               "\n",
               matches.size(), count([](const auto& match) { return !match.Winner; }), seconds.back(),
               seconds[seconds.size() / 2], count([&](const auto& match) { return match.Lull >= LongLull; }),
               longestLull, count([](const auto& match) { return match.Spiked; }),
               count([](const auto& match) { return match.Escaped; }), flex);
}

/// Saves a picture every so often, and times their drawing.
class Film {
public:
    // An empty folder means that no film was asked for: nothing is created, and Follow then leaves
    // the arena as it is.
    explicit Film(const Arguments& arguments) : m_folder(arguments.FilmFolder), m_every(arguments.FilmEvery) {
        if (!m_folder.empty()) std::filesystem::create_directories(m_folder);
    }

    bool Rolling() const { return !m_folder.empty(); }

    void Follow(ArenaGame& arena) {
        if (!Rolling()) return;
        // The callback keeps references to this film and to the arena, so both have to be alive
        // for as long as the arena runs frames.
        arena.Ground.AfterFrame = [this, &arena](float seconds) {
            // The number of pictures so far tells when the next is due: at 0.5 seconds apart, a
            // single match has its first at once, the second at 0.5 and the third at 1.
            if (seconds < float(m_drawMs.size()) * m_every) return;
            // Comes before the saving, which needs the drawn frame and takes its number from the
            // grown list, so that the files start at 0001.
            m_drawMs.push_back(Tools::TimedDraw(arena.Game));
            arena.Device.SaveScreenshot(fmt::format("{}/{:04}.png", m_folder, m_drawMs.size()));
        };
    }

    void PrintSummary() {
        if (m_drawMs.empty()) return;
        // Sorts the times in place, so their order by picture is lost; this belongs after the last
        // frame.
        std::ranges::sort(m_drawMs);
        fmt::print(R"({{"pictures": {}, "median_draw_ms": {:.2f}}})"
                   "\n",
                   m_drawMs.size(), m_drawMs[m_drawMs.size() / 2]);
    }

private:
    std::string m_folder;
    float m_every;
    std::vector<double> m_drawMs;
};

void PrintAllFights(const StandIns::HeadlessDevice::Options& options, Film& film) {
    // This arena serves only to read the shipped sets and is gone after the line. The pairings
    // hold copies of the cars, so they outlast it.
    const std::vector<ArenaGame::Pairing> pairings = ArenaGame(options).ShippedPairings();
    std::vector<ProvingGround::Match> matches;
    const auto played = [&](const ArenaGame::Pairing& pairing, const ProvingGround::Match& match) {
        PrintMatch(pairing, match, options.Seed);
        matches.push_back(match);
    };
    // Every match has an arena of its own, so the film has to be attached to each one before it
    // plays.
    ArenaGame::PlayEach(options, pairings, played, [&](ArenaGame& arena) { film.Follow(arena); });
    PrintSummary(matches);
}

void Run(const Arguments& arguments) {
    // Declared before the arena, and so destroyed after it, because the arena's callback refers to
    // the film.
    Film film(arguments);
    if (arguments.All) {
        PrintAllFights(arguments.Device, film);
        return film.PrintSummary();
    }

    ArenaGame arena(arguments.Device);
    film.Follow(arena);
    std::vector<FCarShort> known;
    // Cars from the file go in ahead of the shipped ones, and the search below takes the first
    // match, so a car in the file hides a shipped one of the same UID.
    if (!arguments.CarsFile.empty()) known = ReadCars(arguments.CarsFile);
    for (const CarBlueprintsConfig* set : arena.Ground.ShippedSets()) {
        for (const auto& car : set->Data) known.push_back(*car);
    }
    // Gives a reference into `known`, which must not grow any more once this is in use.
    const auto find = [&](const std::string& uid) -> const FCarShort& {
        const auto found = std::ranges::find(known, uid, &FCarShort::UID);
        if (found == known.end()) throw std::runtime_error("There is no car called " + uid);
        return *found;
    };

    if (!arguments.Alone.empty()) {
        const ProvingGround::Drive drive = arena.Ground.Alone(find(arguments.Alone));
        fmt::print(R"({{"car": {}, "distance": {:.2f}, "airborne": {:.2f}, "self_damage": {}, "upright": {}}})"
                   "\n",
                   ToJson(arguments.Alone), drive.Distance, drive.Airborne, drive.SelfDamage, drive.Upright);
    } else {
        const ArenaGame::Pairing pairing{find(arguments.Cars[0]), find(arguments.Cars[1])};
        PrintMatch(pairing, arena.Ground.Fight(pairing.first, pairing.second), arguments.Device.Seed);
        // Runs two more seconds for the sake of the pictures. The match is already printed, so its
        // figures are not touched.
        if (film.Rolling()) arena.Ground.Linger(2);
    }
    film.PrintSummary();
}

}  // namespace

// Exits with 0 after a finished run, with EXIT_FAILURE when the content check fails, and with 2
// for a command line that is refused or anything that throws. Messages go to the error stream, so
// that the output holds only JSON.
int main(int count, char** words) {
    App::TuneAllocator();
    try {
        if (!Korvex::ContentHolds(Platform::FolderContent())) return EXIT_FAILURE;  // before the data folder
        // A number that cannot be read throws out of Parse and is reported as a failure, without
        // the usage text.
        if (const auto arguments = Parse({words, size_t(count)})) {
            Run(*arguments);
            return 0;
        }
        fmt::print(stderr, "{}", Usage);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "arena: {}\n", failure.what());
    }
    return 2;
}
