/*
 * Runs the built game and its `playtest` tool as processes of their own, and checks their exit
 * status and what they print. Each test has a temporary `Home`, where `Run` keeps the input, the
 * output and the data folders. `Output` holds the latest run only, so a test has to check it
 * before the next one. Between them the tests cover starts that are refused, saves that must stay
 * untouched, and runs that must repeat exactly.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/Desktop/Bitmap.h"
#include "platform/Desktop/DataFolder.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

/// Starts the built programs as a user would, with no display.
class ProgramsTest : public ::testing::Test {
protected:
    TempFolder Home;
    // The programs are looked for beside the test's own executable, which Linux gives by this
    // link, so the working folder doesn't matter.
    const fs::path Programs = fs::read_symlink("/proc/self/exe").parent_path();
    std::vector<std::string> Output;  // both streams

    /// Runs in `Home`, and gives the exit status.
    int Run(const fs::path& program, std::string_view arguments = "", std::string_view input = "") {
        WriteFile(Home.Path() + "/input", input);
        // Without the display variables, a desktop's own screen isn't found either, and
        // XDG_DATA_HOME keeps the user's real data folder out of the tests. The arguments are
        // unquoted, so the shell splits them into words.
        const std::string command = fmt::format(
            "cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='{0}' '{1}' {2} "
            "<input >output 2>&1",
            Home.Path(), program.string(), arguments);
        const int status = std::system(command.c_str());
        Output.clear();
        std::ifstream file(Home.Path() + "/output");
        for (std::string line; std::getline(file, line);) Output.push_back(line);
        // `system` gives an encoded status: an exit with 1 arrives as 256 and is turned back into
        // 1. If the shell didn't exit normally, the result is -1, which no expected status equals.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(ProgramsTest, GameThatCannotRunSaysWhyInOneLine) {
    EXPECT_EQ(Run(Programs / "korvex"), 1);
    EXPECT_THAT(Output, ElementsAre(HasSubstr("no display")));

    // Only the program is copied, so it has no content folder beside it.
    fs::copy(Programs / "korvex", Home.Path() + "/alone");
    EXPECT_EQ(Run(Home.Path() + "/alone"), 1);
    EXPECT_THAT(Output, ElementsAre(HasSubstr("content is missing")));

    // This process holds the game's data folder until the test ends. There is still no display,
    // yet the one line is about the folder, so the game must check that before the display.
    const Platform::DataFolder taken(Home.Path() + "/korvex");
    EXPECT_EQ(Run(Programs / "korvex"), 1);
    EXPECT_THAT(Output, ElementsAre(HasSubstr("already running")));
}

// Each row spoils a copy of the content; the game and the tool that plays it stop at once with the file named, before
// they make their data folder. Root reads whatever its permissions say, so it runs them without that power.
TEST_F(ProgramsTest, ContentThatCantBeReadStopsTheStartBeforeTheDataFolder) {
    const std::string copy = Home.Path() + "/copy", content = copy + "/content";
    struct Row {
        std::string Spoilt;  // in the content
        std::function<void(const fs::path&)> Spoil;
        std::string Expected;
    };
    const auto unreadable = [](const fs::path& path) { fs::permissions(path, fs::perms::none); };
    const Row rows[] = {
        {"font.ttf", [](const fs::path& font) { WriteFile(font.string(), "not a font"); },
         "The game's font is damaged"},
        {"font.ttf", [](const fs::path& font) { fs::resize_file(font, 1000); }, "The game's font is damaged"},
        {"art/shots", unreadable, "Permission denied"},
        {"data/parts.json", unreadable, "Permission denied"},
        {"", unreadable, "Permission denied"},
    };
    const auto run = [&](const std::string& program, const std::string& arguments) {
        if (geteuid() != 0) return Run(program, arguments);
        // What follows `--` is the command to run; without it, setpriv would take options such as
        // `--data` for its own.
        return Run("setpriv", fmt::format("--bounding-set=-dac_override,-dac_read_search --inh-caps=-all -- '{}' {}",
                                          program, arguments));
    };

    for (const Row& row : rows) {
        fs::create_directory(copy);
        fs::copy(Programs / "content", content, fs::copy_options::recursive);
        for (const char* program : {"korvex", "playtest"}) fs::copy(Programs / program, copy);
        // Joining an empty path would add a slash at the end, and the message would be searched
        // for "content/: " instead of "content: ".
        const fs::path spoilt = row.Spoilt.empty() ? fs::path(content) : content / fs::path(row.Spoilt);
        row.Spoil(spoilt);

        // The tool is given the folder that the game uses by default here, so one check below
        // serves both.
        for (const auto& [program, arguments] : {std::pair{"korvex", ""}, {"playtest", "--data korvex"}}) {
            EXPECT_EQ(run(copy + "/" + program, arguments), 1) << program << ": " << row.Spoilt;
            EXPECT_THAT(Output, ElementsAre(AllOf(HasSubstr(spoilt.string() + ": "), HasSubstr(row.Expected))))
                << program;
            // `remove_all` gives the number of things it removed: 0 means that the folder was
            // never made. If it was, it is gone before the next run.
            EXPECT_FALSE(fs::remove_all(Home.Path() + "/korvex")) << program << ": " << row.Spoilt;
        }
        // A folder without permissions can't be listed, so removing the copy would throw for
        // anyone but root.
        fs::permissions(spoilt, fs::perms::owner_all);
        fs::remove_all(copy);
    }
}

// The settings hold the key of the saved records: without them, the game would read each record as damaged.
TEST_F(ProgramsTest, AGameWithoutItsSettingsLeavesTheSaveAlone) {
    const std::string save = Home.Path() + "/save";
    ASSERT_EQ(Run(Programs / "playtest", "--data save --now 1800000000", "wait 3"), 0);
    const std::string saved = ReadFile(save + "/prefs.db");
    // Two empty strings would be equal at the end and prove nothing.
    ASSERT_NE(saved, "");

    const fs::path alone = Home.Path() + "/alone";
    fs::create_directory(alone);
    fs::copy(Programs / "playtest", alone);
    fs::copy(Programs / "content", alone / "content", fs::copy_options::recursive);
    fs::remove(alone / "content/settings.json");
    std::vector<fs::path> before;
    // The names are compared as well as the contents, so a file added beside the save is noticed
    // too.
    for (const auto& entry : fs::directory_iterator(save)) before.push_back(entry.path());

    EXPECT_EQ(Run(alone / "playtest", "--data save --now 1800000000", "wait 3"), 1);
    EXPECT_THAT(Output, ElementsAre(HasSubstr("settings.json: no such file"), HasSubstr("1 fault")));
    std::vector<fs::path> after;
    for (const auto& entry : fs::directory_iterator(save)) after.push_back(entry.path());
    EXPECT_THAT(after, testing::UnorderedElementsAreArray(before));
    // Compared as a bool, so that a failure doesn't print the whole file.
    EXPECT_TRUE(ReadFile(save + "/prefs.db") == saved);
}

TEST_F(ProgramsTest, PlaytestAnswersEveryLineAndRepeatsItself) {
    // The two runs differ only in the names of their data folder and picture; the seed and the
    // time are fixed, so the pictures have to match byte for byte.
    for (const char* name : {"first", "second"}) {
        const auto arguments = fmt::format(
            "--data {} --seed 7 --now 1800000000 --size 640x480 --lang ru --service rewarded=no_fill", name);
        ASSERT_EQ(Run(Programs / "playtest", arguments, fmt::format("dance\nwait 0.5\nshot {}.png", name)), 0);
        // One answer for each line of input, the unknown "dance" included, which doesn't change
        // the exit status either.
        ASSERT_EQ(Output.size(), 3u) << testing::PrintToString(Output);
        EXPECT_EQ(nlohmann::json::parse(Output[0])["scene"], "Loading");
        EXPECT_GT(nlohmann::json::parse(Output[2])["draw_ms"], 0);
    }
    const std::string png = ReadFile(Home.Path() + "/first.png");
    EXPECT_EQ(Platform::Bitmap::FromPng(png).value().Width, 640);
    EXPECT_TRUE(png == ReadFile(Home.Path() + "/second.png"));
}

TEST_F(ProgramsTest, PlaytestRefusesABadCommandLine) {
    // Among the rows, "640" lacks a height and "0x480" has no width.
    for (const char* arguments : {"", "--data", "--data d --size 640", "--data d --size 0x480", "--data d --seed -1",
                                  "--data d --lang de", "--data d --scene Moon", "--data d --service consent=maybe"}) {
        EXPECT_EQ(Run(Programs / "playtest", arguments), 1) << arguments;
        // `at` throws when nothing was printed, where `[0]` would read past the end.
        EXPECT_THAT(Output.at(0), HasSubstr("error: ")) << arguments;
    }
}

}  // namespace
