#include <filesystem>
#include <set>

#include "game/Combat/CombatGameMode.h"
#include "tests/game/GameTest.h"
#include "tests/support/Pictures.h"

namespace Korvex {
namespace {

using ErrorSet = std::set<std::string>;

/// How a picture is missing or broken: the content's files as changed before the start, those removed after it, the
/// error lines that that brings, each once or more, and whether the fight's backdrop is drawn.
struct Broken {
    std::string Name;
    ChangedContent::Changes Changes;
    std::vector<std::string> RemovedLater;
    ErrorSet Expected;
    bool Backdrop = false;
};

std::vector<Broken> Cases() {
    const std::string backdrop = ChangedContent::Shipped("art/backdrops/arena_1.png");
    const auto missing = [](int arena) { return fmt::format(R"(There is no picture "backdrops/arena_{}".)", arena); };
    return {
        {"ShadowRemoved", {{"art/ui/shadow.png", std::nullopt}}, {}, {R"(There is no picture "ui/shadow".)"}, true},
        {"ShadowEmpty",
         {{"art/ui/shadow.png", ""}},
         {},
         {"art/ui/shadow.png is empty, wants a PNG.", R"(There is no picture "ui/shadow".)"},
         true},
        {"EveryBackdropRemoved",
         {{"art/backdrops/arena_1.png", std::nullopt},
          {"art/backdrops/arena_2.png", std::nullopt},
          {"art/backdrops/arena_3.png", std::nullopt},
          {"art/backdrops/arena_4.png", std::nullopt}},
         {},
         {missing(1), missing(2), missing(3), missing(4)}},
        {"BackdropFarTooLarge",
         {{"art/backdrops/arena_1.png", Resized(backdrop, 20000, 20000)}},
         {},
         {"art/backdrops/arena_1.png is 20000x20000 pixels, wants at most 4096 a side and 4194304 in all.",
          missing(1)}},
        // Its header holds, as the start checks, but not its pixels
        {"BackdropCutShort",
         {{"art/backdrops/arena_1.png", backdrop.substr(0, backdrop.size() / 2)}},
         {},
         {"Cannot load a picture of 1280x732 pixels."}},
        {"BackdropGoneSinceTheStart",
         {},
         {"art/backdrops/arena_1.png"},
         {"art/backdrops/arena_1.png is missing, wants a PNG."}},
    };
}

void PrintTo(const Broken& broken, std::ostream* out) {
    *out << broken.Name;
}

class PictureTest : public GameTest, public ::testing::WithParamInterface<Broken> {
protected:
    /// Frames of a fight, each drawn, as a player sees them.
    void Fight(double seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); frame += 3) {
            Frame(3);
            Game->Draw();
        }
    }
};

// The start stops on each of these, but a fight started without it, or a picture that goes while the game runs, must
// not crash it: a missing picture is an error line and none, and one that can't be made is drawn as nothing and said
// once, not once a frame.
TEST_P(PictureTest, AFightPlaysOnWithAPictureMissingOrBroken) {
    const Broken& broken = GetParam();
    const ChangedContent content(broken.Changes);
    Options.ContentFolder = content.Path();
    Restart();
    StartGame();
    for (const std::string& path : broken.RemovedLater) std::filesystem::remove(content.Path() + "/" + path);

    CGame::LoadScene("Combat");
    RunUntilScene("Combat");
    Fight(2);
    const Lines said = Errors();
    EXPECT_EQ(ErrorSet(said.begin(), said.end()), broken.Expected);
    Fight(6);
    EXPECT_EQ(Errors(), Lines()) << "said again";
    // The sky, where the backdrop is, or else nothing at all: not a white patch in its place.
    const Platform::Bitmap::Pixel sky = Device->Screenshot().value().At(640, 100);
    EXPECT_EQ(sky.R == 0 && sky.G == 0 && sky.B == 0, !broken.Backdrop)
        << int(sky.R) << " " << int(sky.G) << " " << int(sky.B);
    EXPECT_EQ(Scenes::ActiveName(), "Combat");
    EXPECT_GT(CombatGameMode::I().ElpasedTime(), 4);
}

INSTANTIATE_TEST_SUITE_P(Every, PictureTest, ::testing::ValuesIn(Cases()),
                         [](const auto& broken) { return broken.param.Name; });

}  // namespace
}  // namespace Korvex
