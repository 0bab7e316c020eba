/*
 * Checks the line protocol that steers a game: each command goes to `Tools::Protocol::Answer`, and
 * the JSON that comes back is compared with what really happened. For that, the fixture starts a
 * game and lays a bench of pads over it, whose probes note the events that reach them. Other tests
 * compare the answers with the clocks, the log and the saved records. The last two turn to the
 * helpers of `PlayTest` itself, and to what closing a game stores.
 */
#include "tools/playtest/Protocol.h"

#include <nlohmann/json.hpp>

#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/TextField.h"
#include "framework/General/Persistence.h"
#include "platform/Clock.h"
#include "publisher/AnalyticsHelper/PlaytimeDataSaver.h"
#include "tests/play/PlayTest.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

namespace {

// Notes the events in the order they come. It also saves the pause, so that a later game on the
// same data folder can tell that it happened.
class Probe : public Component, public TapListener, public DropListener, public DragListener {
public:
    std::vector<std::string> Heard;

    void OnPointerClick(const PointerEvent&) override { Heard.push_back("click"); }
    void OnDrop(const PointerEvent& event) override { Heard.push_back("drop of " + event.Dragged->Name); }
    void OnApplicationPause(bool paused) override {
        Heard.push_back(paused ? "pause" : "resume");
        Prefs().SetInt("paused", paused);
    }
};

/// A small screen of its own, above whatever the game shows, at the design size.
class ProtocolTest : public PlayTest {
protected:
    ProtocolTest() {
        Options.Device.Width = 1920;
        Options.Device.Height = 1080;
        Start();
        // Kept across scenes, or the bench would go when the game leaves the scene it starts in.
        Object::Instantiate({"Bench", BuildBench}).KeepAcrossScenes();
        Game->Frame();
    }

    static void BuildBench(Object& bench) {
        bench.Add<Canvas>(Canvas::Space::Overlay, 30'000);
        const auto pad = [&](std::string name, float x) -> Object& {
            // The position is the pad's centre from the top left corner, with y upwards. At this
            // size a unit is a pixel, so "Left", at x 200, covers 100 to 300 across and 50 to 150
            // down.
            Object& object = bench.AddChild(std::move(name)).At(Anchor::TopLeft, {x, -100}).Sized({200, 100});
            object.Add<HitArea>();
            return object;
        };
        pad("Left", 200).Add<Probe>();
        // This pad and the next share one place. The later child lies on top and takes the
        // presses, so their order matters.
        pad("Covered", 600).Add<Probe>();
        pad("Cover", 600).Add<Probe>();
        pad("Field", 1000).Add<TextField>();
        pad("Off", 1400).SetActive(false);
    }

    Json Ask(std::string_view line) { return Json::parse(Tools::Protocol::Answer(*Game, line)); }

    Json InTree(std::string_view path) {
        const Json answer = Ask("tree");
        for (const Json& object : answer["objects"]) {
            if (object["path"] == path) return object;
        }
        return nullptr;
    }

    const Lines& HeardBy(std::string_view path) { return Get(path).Require<Probe>().Heard; }
};

TEST_F(ProtocolTest, TreeListsActiveObjectsInScreenshotPixels) {
    EXPECT_EQ(InTree("Bench/Left").dump(),
              R"({"path":"Bench/Left","components":["HitArea","Probe"],"rect":[100.0,50.0,200.0,100.0],"hit":true})");
    EXPECT_EQ(InTree("Bench/Covered")["hit"], false);
    EXPECT_EQ(InTree("Bench/Off"), nullptr);
}

TEST_F(ProtocolTest, InputTakesTheRealPath) {
    // The drag goes from "Left" to the place that two pads share, and must not count as a second
    // click. The tap at 1000 picks the text field before anything is typed, and the "\r" must not
    // end up in its text.
    for (const char* line : {"tap 200 100", "down 200 100", "move 400 100", "move 600 100", "up", "tap 1000 100",
                             "type Танк 2\r", "background", "foreground"}) {
        EXPECT_FALSE(Ask(line).contains("failed")) << line;
    }
    EXPECT_THAT(HeardBy("Bench/Left"), ElementsAre("click", "pause", "resume"));
    EXPECT_THAT(HeardBy("Bench/Cover"), ElementsAre("drop of Left", "pause", "resume"));
    EXPECT_EQ(InTree("Bench/Field")["text"], "Танк 2");
}

TEST_F(ProtocolTest, WaitMovesBothClocksAndSkipOnlyTheWall) {
    const Platform::Clock& clock = Game->Device().GetClock();
    const double steady = clock.Steady(), wall = clock.Wall();
    Ask("wait 0.5");
    Ask("skip -3600");
    EXPECT_NEAR(clock.Steady() - steady, 0.5, 1e-6);
    // Half a second waited and an hour taken back: 0.5 - 3600 = -3599.5.
    EXPECT_NEAR(clock.Wall() - wall, -3599.5, 1e-3);
}

TEST_F(ProtocolTest, AnswersCarryErrorsOnceAndRecordsAndServices) {
    // The last byte isn't valid UTF-8, which JSON can't carry, so the answer has U+FFFD in its
    // place.
    Log::Error("two\nlines \xff");
    EXPECT_EQ(Ask("service campaign ICD 1_2_3"),
              (Json{{"scene", Scenes::ActiveName()}, {"errors", Json::array({"two\nlines \uFFFD"})}}));
    EXPECT_EQ(Services().Behaviour.Get("campaign"), "ICD 1_2_3");

    NoxPlugin::Persistence::SaveEncryptedJson("Garage", R"({"cars":2})");
    EXPECT_EQ(Ask("record Garage")["value"]["cars"], 2);
    Velmora::PlaytimeDataSaver::SetSavedData(Velmora::PlaytimeData{.intersCounter = 2});
    EXPECT_EQ(Ask("record playtimedata")["value"]["intersCounter"], 2);
    const Json missing = Ask("record Shed");
    EXPECT_EQ(missing.at("value"), nullptr);
    // The first answer took the logged error, and asking for a record that doesn't exist adds
    // none.
    EXPECT_EQ(missing["errors"], Json::array());
}

TEST_F(ProtocolTest, BadCommandsFailAndRunNoFrame) {
    const double before = Game->Device().GetClock().Steady();
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1e30", "wait 1s", "wait 1 2", "tap 5",
                             "tap 5 inf", "up 1", "type", "shot", "shot /no/such/folder/a.png", "skip soon",
                             "service rewarded maybe", "service weather ok", "record", "\xff"}) {
        const Json answer = Ask(line);
        EXPECT_TRUE(answer.contains("failed") && answer.contains("scene") && answer.contains("errors")) << line;
    }
    // Compared exactly: even one frame would have moved the clock.
    EXPECT_EQ(Game->Device().GetClock().Steady(), before);
}

TEST_F(ProtocolTest, FixturePressesOnlyWhatAPlayerCould) {
    // "Cover" doesn't find "Covered", since only whole names match.
    Drag("Bench/Left", "Cover");
    EXPECT_THAT(HeardBy("Cover"), ElementsAre("drop of Left"));
    TapWhenReady("Bench/Left");
    EXPECT_THAT(HeardBy("Bench/Left"), ElementsAre("click"));

    // The space after "Cover" matters: without it, "Bench/Covered" would pass as well.
    EXPECT_THAT([&] { Tap("Covered"); }, ThrowsMessage<std::runtime_error>(HasSubstr("would hit Bench/Cover ")));
    EXPECT_THROW(Tap("ench/Left"), std::runtime_error);
    // An inactive object is never found, so the wait runs out.
    EXPECT_THROW(WaitFor("Bench/Off", 0.1), std::runtime_error);
}

TEST_F(ProtocolTest, ClosingPausesTheGameAndStoresWhatItSavesThen) {
    // Nothing here sends a pause, and the new game has no bench to write the value, so the 1 can
    // only come from the closing of the first.
    Restart(100);
    EXPECT_EQ(Prefs().GetInt("paused", 0), 1);
    EXPECT_NEAR(Game->Device().GetClock().Wall(), 1'800'000'100, 1);
}

}  // namespace
