/*
 * Drives a running game through the lobby by taps, drags and typing, then checks what the player
 * sees and what is left on the device. StartInLobby brings up the game, and OpenBuilder and Equip
 * carry out the gestures that most scenarios share. Options must be set before that start, while
 * live objects such as the current car or the user are read only once the lobby is there. Several
 * scenarios restart the game midway, so that what holds afterwards has to come from storage and
 * not from memory.
 */
#include <nlohmann/json.hpp>

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "framework/General/Audio/Audio.h"
#include "game/Configs/Configs.h"
#include "game/General/CGame.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UILobby.h"
#include "tests/play/PlayTest.h"

using namespace Korvex;

namespace {

class LobbyTest : public PlayTest, public Tracked {
protected:
    void StartInLobby() {
        Start();
        ReachLobby();
    }

    // The tutorial part is configured by type and UID, but entries in the list go by the name of
    // the part, so the name is looked up among all spares.
    static std::string HintedEntry() {
        const FSparePartShort& part = Configs::I().TutorialPart;
        return Configs::I().AllSpares.Get(part.MyType, part.UID)->Name();
    }
    // A configured cell of x 2 and y 3 gives "Slot_2_3".
    static std::string HintedSlot() {
        const Vec2Int cell = Configs::I().TutorialPart.Slot;
        return fmt::format("Slot_{}_{}", cell.x, cell.y);
    }
    static std::size_t PartsOnCar() { return LobbyGameMode::I().GetCurrentCar()->Parts.size(); }

    void OpenBuilder() {
        TapWhenReady("CarTapArea");
        Wait(0.35);
    }
    /// Out of the list sideways, and then to the cell.
    void Equip(const std::string& entry, const std::string& slot) {
        // The start point is taken before the press. The slot is looked up only after the sideways
        // move, so its position is the one it has while the part is being dragged.
        const Vec2 from = Game->RectOf(Get(entry))->Center();
        Game->Down(from);
        Game->Move(from + Vec2{30, 0});
        Game->Move(Game->RectOf(Get(slot))->Center());
        Game->Up();
    }
};

TEST_F(LobbyTest, TheTutorialLeadsToThePlayButtonAndNeverReturns) {
    StartInLobby();
    const std::size_t before = PartsOnCar();
    EXPECT_TRUE(Find("TapToEditCarHint"));

    OpenBuilder();
    WaitFor("EquipHint/Finger");
    EXPECT_FALSE(Find("TapToEditCarHint") || Game->Reachable(Get("Clear")));
    // This is meant to be a cell other than the hinted one, and the drop must leave the car
    // unchanged. It would stop testing that if the configured tutorial cell became (0, 5).
    Equip(HintedEntry(), "Slot_0_5");
    EXPECT_EQ(PartsOnCar(), before);

    // Giving up is allowed, and starts it over.
    TapWhenReady("Back");
    EXPECT_TRUE(Find("TapToEditCarHint"));
    OpenBuilder();
    Equip(HintedEntry(), HintedSlot());
    EXPECT_EQ(PartsOnCar(), before + 1);
    EXPECT_EQ(Record("obcydgnujhmmgk"), 1);

    // That was before the finger was due.
    Wait(1);
    EXPECT_FALSE(Find("EquipHint/Finger"));
    EXPECT_TRUE(Find("BackHint") && Game->Reachable(Get("Clear")));
    TapWhenReady("Back");
    EXPECT_TRUE(Find("PlayHint"));

    // After a restart the hints can stay away only if the finished tutorial was stored.
    Restart();
    ReachLobby();
    EXPECT_FALSE(Find("TapToEditCarHint") || Find("PlayHint"));
}

TEST_F(LobbyTest, ANewPlayerWhoFollowsTheHintsWinsAndComesBackWithABox) {
    StartInLobby();
    OpenBuilder();
    Equip(HintedEntry(), HintedSlot());
    TapWhenReady("Back");
    TapWhenReady("Play");

    // No pilot is destroyed by the test here, so the fight runs its natural course, hence the long
    // limit. The tutorial part has to be enough to win.
    WaitFor("EndScreen", 90);
    EXPECT_TRUE(Find("Result/Victory"));
    TapWhenReady("OpenNow/Window/Later");
    TapWhenReady("EndScreen/OK");
    WaitForScene("Lobby");
    WaitFor("Slot0/Timer");
}

TEST_F(LobbyTest, PressingPlayTwiceLoadsCombatOnce) {
    StartInLobby();
    int requests = 0;
    CGame::I().eventOnSceneLoadRequest.Subscribe(this, [&](const std::string&) { ++requests; });
    Tap("Play");
    // Calls the handler of the button directly, so the second press arrives even if the first has
    // already put something over the button.
    Get("Play").Require<Button>().Clicked();
    WaitForScene("Combat");
    Wait(1);
    EXPECT_EQ(requests, 1);
}

TEST_F(LobbyTest, PlayWithoutAPilotSaysWhyAndOpensTheBuilder) {
    StartInLobby();
    FCar& car = *CGame::I().MyUser->Data->UserCar;
    // The result of the search is dereferenced at once, so the starting car must have a pilot.
    car.RemovePart(*std::ranges::find(car.Parts, EType::PILOT, &FSparePart::MyType));
    // Without this save the restart would load the car with its pilot still on it.
    CGame::I().MyUser->SaveData();
    Restart();
    ReachLobby();

    // The builder has to be closed at first, or finding "Clear" after the tap would prove nothing.
    ASSERT_FALSE(Find("Clear"));
    Tap("Play");
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), Korvex::Constants::Scenes::LOBBY);
    EXPECT_TRUE(Find("Clear"));
    EXPECT_EQ(TextOf("Toast/Label"), "Put the pilot on your car to fight!");
}

TEST_F(LobbyTest, SettingsTakeEffectAtOnceAndAfterARestart) {
    StartInLobby();
    TapWhenReady("Settings");
    for (const char* name : {"Sounds", "Music", "Vibration"}) TapWhenReady(name);
    EXPECT_EQ(Services().Calls.Read("haptics").size(), 1u);

    // The first pass sees the switches right after the taps, the second sees them as loaded after
    // a restart. Each pass ends with the settings open again, which the tap on the privacy link
    // below relies on.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Audio::I->MusicSource->Volume(), 0);
        EXPECT_FALSE(Audio::Play("Victory"));
        EXPECT_TRUE(CGame::I().bHapticEnabled);
        EXPECT_TRUE(Get("Sounds/off").Require<Image>().Enabled());
        EXPECT_FALSE(Get("Vibration/off").Require<Image>().Enabled());
        Restart();
        ReachLobby();
        TapWhenReady("Settings");
    }

    TapWhenReady("SettingsPanel/Window/Links/Privacy");
    WaitUntilGone("SettingsPanel");
    EXPECT_THAT(Game->Device().OpenedUrls, testing::ElementsAre(testing::EndsWith("#privacy")));
}

TEST_F(LobbyTest, ThreeToastsAreReusedAndEachHidesItself) {
    StartInLobby();
    UILobby& ui = *LobbyGameMode::I().UI;
    // Three toasts are made at once, and a second later a fourth is asked for. At 1.8 s the first
    // three have had their time and the fourth is still up: three components exist, but just one
    // is showing. Its 90 seconds are written as 01m 30s.
    for (int i = 0; i < 3; ++i) ui.ShowInfoPanel(InfoPanelType::NO_ADS);
    Wait(1);
    ui.ShowInfoPanel(InfoPanelType::COMING_SOON, 90);
    Wait(0.8);
    EXPECT_EQ(ui.Owner().GetAllInChildren<UIInfoPopUp>().size(), 3u);
    EXPECT_EQ(FindAll("Toast").size(), 1u);
    EXPECT_EQ(TextOf("Toast/Label"), "Opens in 01m 30s");
    WaitUntilGone("Toast", 1);
}

TEST_F(LobbyTest, OnItsOwnInAdminModeItListsEveryPartAndSavesCars) {
    Options.Scene = "Lobby";
    Options.Admin = true;
    StartInLobby();
    OpenBuilder();
    for (const auto& part : Configs::I().AllSpares.Data) EXPECT_TRUE(Find("Content/" + part->Name())) << part->Name();

    // This is a reference to the list itself, so its size follows each save, while the count in
    // shipped stays fixed.
    const auto& cars = Configs::I().Opponents.AllEnemyCarsAvailable->Data;
    const std::size_t shipped = cars.size();
    Tap("SaveCar");
    Tap("CarName");
    Game->Type("Brick");
    EXPECT_EQ(cars.size(), shipped);

    // The first of these two presses stores the car under the typed name; the second meets the
    // same UID and must only report an error, so the list grows by one.
    Tap("SaveCar");
    Tap("SaveCar");
    EXPECT_EQ(Errors(), Lines{"Already contains car with UID: Brick"});
    ASSERT_EQ(cars.size(), shipped + 1);
    EXPECT_EQ(cars.back()->UID, "Brick");
    EXPECT_EQ(cars.back()->PartsShort.size(), PartsOnCar());
    EXPECT_TRUE(Record("UserData").is_null());
}

TEST_F(LobbyTest, WithTheGameRootNoDebugToolShows) {
    // Unlike the test above, this one leaves the scene option alone, so admin mode by itself must
    // neither show the tools nor hand out every part.
    Options.Admin = true;
    StartInLobby();
    EXPECT_FALSE(Find("SaveCar") || Find("DebugReward"));
    EXPECT_LT(LobbyGameMode::I().GetPlayerSpareParts().size(), Configs::I().AllSpares.Data.size());
}

}  // namespace
