/*
 * Drives the game through its lobby, workshop, reward and fight screens and inspects the overlay
 * UI at each stop. A test brings the game into some state, by taps or by changing the user's data
 * directly, then calls StopAt. That waits for a named object, runs FaultOf over the objects that
 * IsSeen lets through and, if a folder for pictures is given, saves one. The Setting under test
 * must be in Options before Start, so the constructor puts it there. Faults are reported without
 * ending the test, so one run can list those of many stops.
 */
#include <cstdlib>

#include "engine/Core/Rects.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/ScrollView.h"
#include "game/Combat/Car.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Combat/SpareParts/SparePartBase.h"
#include "game/Configs/Configs.h"
#include "game/Constructor/UI/UIDragNDrop.h"
#include "game/General/Achievements.h"
#include "game/General/CGame.h"
#include "game/General/CarBlueprintsProvider.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UILobby.h"
#include "publisher/AdsHelper/AdsManager.h"
#include "scenes/Theme.h"
#include "tests/play/PlayTest.h"

// Visits every screen and pop-up in both languages, and checks what can be checked without eyes. For the rest,
//
//     KORVEX_SHOTS=some/folder build/play_tests --gtest_filter='*Tour*'
//
// makes the tour at 4:3, 16:9 and 21:9, 1080 pixels high, and saves a picture of each stop in that folder.

using namespace Korvex;

namespace {

// Compared with the fitted size after the canvas's own scale is divided out, so the limit does not
// depend on the window size.
constexpr float SmallestText = 22;  // design pixels

// EnterFight makes this the only car in EasyCars. The text must parse as an FCarShort, because the
// result is unwrapped with value().
constexpr char Rival[] = R"({"UID": "Rival", "Picture": [
    ".           ARMOR_7@90  ARMOR_8   WEAPON_2_5  .         .",
    "ARMOR_7@90  ARMOR_8     PILOT_1   ARMOR_8     ARMOR_8   WEAPON_2_4",
    "FORCE_3     ARMOR_8     ARMOR_10  ARMOR_8     ARMOR_10  WEAPON_1_8",
    "ARMOR_8     ARMOR_10    ARMOR_8   ARMOR_10    ARMOR_8   WEAPON_1_2",
    "WHEEL_4     .           WHEEL_4   .           WHEEL_4   ."]})";

// One parameter of the suite. Name() goes into both the test name and the picture's file name, for
// example "en_16x9", so it keeps to letters, digits and underscores, as GoogleTest demands of
// parameter names.
struct Setting {
    std::string Language, Shape;
    int Width, Height;

    std::string Name() const { return Language + "_" + Shape; }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Setting.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const Setting& setting, std::ostream* out) {
    *out << setting.Name();
}

// Null when the variable is not set. That one test decides both which settings are toured and
// whether StopAt saves pictures, so the two cannot disagree.
const char* ShotsFolder() {
    return std::getenv("KORVEX_SHOTS");
}

/// 16:9 has the least room both ways. Pictures are taken at the design height, so that they show sizes as designed.
std::vector<Setting> Settings() {
    std::vector<Setting> settings;
    for (const char* language : {"en", "ru"}) {
        if (!ShotsFolder()) {
            // Without pictures there are two settings, one for each language, which makes ten runs
            // of the five tests below. With pictures there are six settings and thirty runs.
            settings.push_back({language, "16x9", 1280, 720});
            continue;
        }
        settings.push_back({language, "4x3", 1440, 1080});
        settings.push_back({language, "16x9", 1920, 1080});
        settings.push_back({language, "21x9", 2520, 1080});
    }
    return settings;
}

// Multiplies the alphas of the groups on the way up and trims the area by each clip. Two nested
// groups at 0.2 give 0.04, which counts as unseen although neither is hidden by itself.
bool IsSeen(const Object& object) {
    float alpha = 1;
    // Starting from the part on the screen means that an object wholly outside it is unseen and
    // never gets to FaultOf. The faults about edges therefore concern objects that are partly
    // visible.
    Rect area = Overlap(object.WorldRect(), {{}, Screen::Size()});
    for (const Object* above = &object; above; above = above->Parent()) {
        if (const auto* group = above->Get<CanvasGroup>()) alpha *= group->Alpha;
        if (above->Get<ClipArea>()) area = Overlap(area, above->WorldRect());
        // Checked last, so a group or clip on the floating object itself still counts, while those
        // of its ancestors do not.
        if (above->Get<Floating>()) break;
    }
    return alpha > 0.05f && !IsEmpty(area);
}

class TourTest : public PlayTest, public ::testing::WithParamInterface<Setting> {
protected:
    TourTest() {
        Options.Device.Language = GetParam().Language;
        Options.Device.Width = GetParam().Width;
        Options.Device.Height = GetParam().Height;
    }

    /// Lets the screen settle, and inspects it. `landmark` proves that it is the right one.
    void StopAt(std::string_view stop, std::string_view landmark, double settling = 0.7) {
        WaitFor(landmark);
        Wait(settling);
        // Looks again because the landmark may have gone while the screen settled. The failure is
        // not fatal, so the remaining objects are still inspected.
        EXPECT_TRUE(Find(landmark)) << stop;

        for (Object* object : Game->ActiveObjects()) {
            const Canvas* canvas = object->GetInParents<Canvas>();
            if (!canvas || !canvas->IsOverlay() || !object->HasRect() || !IsSeen(*object)) continue;
            // Dividing by the canvas's scale turns world scale into design scale: an object at 0.6
            // under a canvas at 0.5 is passed on as 1.2.
            const std::string fault = FaultOf(*object, object->WorldScale().y / canvas->Owner().WorldScale().y);
            if (!fault.empty()) ADD_FAILURE() << stop << ": " << object->Path() << " " << fault;
        }
        // The setting is part of the name, as in "title_en_16x9.png", or the runs for other
        // languages and shapes would overwrite each other.
        if (ShotsFolder()) Screenshot(fmt::format("{}/{}_{}.png", ShotsFolder(), stop, GetParam().Name()));
    }

    /// A player with a big car, two spares of every part, and some progress in everything.
    void StartAsVeteran(int combats, int rating) {
        Start();
        ReachLobby();
        GiveVeteransParts();
        SetCombats(combats);
        // Every fourth fight, starting with the first, is a defeat. Of 22 fights, numbers 0, 4, 8,
        // 12, 16 and 20 are lost and 16 are won; a single fight is a defeat. The achievements are
        // fed here separately, as SetCombats only writes the statistic.
        for (int fight = 0; fight < combats; ++fight) Achievements::Find()->OnEventOnCombatEnd({.bWin = fight % 4 > 0});
        ReturnWithMoreRating(rating);
    }
    void ReturnWithMoreRating(int rating) {
        // Adds to the rating already there, so the 5000 in Rewards comes on top of the earlier
        // 700.
        CGame::I().MyUser->Data->Inv->Add(Item{"Resource", "RATING", rating});
        CGame::I().MyUser->Save();
        CGame::LoadScene("Lobby");
        // The lobby is already the current scene when this is called, so the new load gets a
        // moment to take effect before ReachLobby looks.
        Wait(0.1);
        ReachLobby();
    }

    static void SetCombats(int count) {
        CGame::I().MyUser->SetStats(Korvex::Constants::UserStats::TotalCombats, count);
    }
    static void WinBox(std::string uid) {
        Item box{"LootBox", std::move(uid), 1};
        CGame::I().AddCombatReward(&box);
    }
    /// Sideways first, or a list would scroll.
    void Carry(Object& from, std::string_view to) {
        const Vec2 start = Game->RectOf(from)->Center();
        Game->Down(start);
        Game->Move(start + Vec2{30, 0});
        // The target is looked up after the drag has begun, so its position is the one it has
        // during the drag.
        Game->Move(Game->RectOf(Get(to))->Center());
        Game->Up();
    }
    // Counts from 0, and at() throws when the list is shorter, so a missing entry ends the test
    // instead of reading past the end.
    Object& Entry(int index) { return *Get("List/Content").Children().at(index); }

    void EnterFight() {
        CarBlueprintsProvider& provider = *CGame::I().CarProvider;
        // The whole list is replaced before Play is tapped, so no car of the game's own easy list
        // is left in it. OnEnable is called by hand, and only once Data is filled.
        provider.EasyCars = std::make_shared<CarBlueprintsConfig>();
        provider.EasyCars->Data = {std::make_shared<FCarShort>(FromJsonOrLog<FCarShort>(Rival, "Rival").value())};
        provider.EasyCars->OnEnable();
        TapWhenReady("Play");
        // Exist() comes first so that I() is not called while there is no fight yet.
        WaitUntil("the fight", [] { return CombatGameMode::Exist() && CombatGameMode::I().bRunning(); });
    }
    // The quick way to end a fight: the tests below use the opponent's side for a victory and the
    // player's for a defeat.
    static void DestroyPilot(int side) {
        CombatGameMode::I().CState->GetCar(side)->PILOT_TRANSFORM()->Require<SparePartBase>().DestroySparePart();
    }

private:
    // Returns the first fault found, or an empty string when there is none. The order matters:
    // text and pictures are judged for any object, touch size and position only for those that can
    // be tapped or dragged.
    std::string FaultOf(Object& object, float scale) const {
        if (auto* text = object.Get<Text>(); text && !text->Value.empty()) {
            if (text->Value.find("SID_") != std::string::npos) return "shows " + text->Value;
            // A fitted size of 18 at scale 1.2 makes 21.6 and is reported; 20 makes 24 and passes.
            // The message rounds, so 21.6 appears in it as 22.
            const float size = text->FittedSize() * scale;
            if (size < SmallestText) return fmt::format("has letters of {:.0f} px: {}", size, text->Value);
        }
        if (const auto* image = object.Get<Image>(); image && image->Enabled() && image->Tint.a > 0) {
            // A plain fit may do without a picture; any other fit needs one. Disabled and fully
            // transparent images were let through above.
            if (!image->Picture && image->Fitting != Image::Fit::Plain) return "has no picture";
        }
        const Rect screen = Grown({{}, Screen::Size()}, Margins::All(1));
        // The union keeps the screen's size only if the object lies within it. On a 1280 pixel
        // screen, grown to run from -1 to 1281, an object that reaches 1290 widens the union to
        // 1291 and is cut. The extra pixel absorbs rounding.
        const bool cut = Union(screen, object.WorldRect()).Size() != screen.Size();
        // Anywhere in its bobbing, a hint's finger is seen whole.
        if (object.Name == "Finger" && cut) return "is cut by the edge of the screen";
        if (!object.Get<TapListener>() && !object.Get<UIDragNDrop>()) return {};

        const Vec2 size = object.Size() * scale;
        // The shorter side decides, with half a pixel of slack. Objects that cannot be reached are
        // spared this check but not the one for the screen's edge.
        if (Game->Reachable(object) && std::min(size.x, size.y) < theme::MinTouchSize - 0.5f) {
            return fmt::format("is only {:.0f}×{:.0f} px", size.x, size.y);
        }
        // Inside a scroll view a target may stick out, since scrolling can bring it in.
        return cut && !object.GetInParents<ScrollView>() ? "is off the screen" : "";
    }
};

TEST_P(TourTest, FirstLaunch) {
    Start();
    // Settles only briefly, because the title gives way to the next screen by itself.
    StopAt("title", "Progress", 0.05);
    StopAt("terms", "TermsPanel");
    // Set before Restart, so that the next launch meets a consent service that demands its form.
    Options.Services = {{"consent", "required"}};
    Restart();
    StopAt("consent", "StandInConsent");
    TapWhenReady("StandInConsent/Accept");
    WaitForScene("Lobby");
    // No settling at all, as the overlay is gone once the lobby is ready.
    StopAt("overlay", "LoadingOverlay", 0);
    ReachLobby();

    // From here each step does what the last hint asked for, and that brings up the next one, so
    // the order cannot be changed.
    StopAt("hint_car", "TapToEditCarHint");
    TapWhenReady("CarTapArea");
    StopAt("hint_equip", "EquipHint/Finger");
    const FSparePartShort& part = Configs::I().TutorialPart;
    Carry(Get(Configs::I().AllSpares.Get(part.MyType, part.UID)->Name()),
          fmt::format("Slot_{}_{}", part.Slot.x, part.Slot.y));
    StopAt("hint_back", "BackHint");
    TapWhenReady("Back");
    StopAt("hint_play", "PlayHint");

    Tap("Forge");
    StopAt("toast_forge", "Toast", 0.4);
    WaitUntilGone("Toast");
    Tap("TrophyRoad");
    StopAt("road_start", "TrophyRoadScreen");
    TapWhenReady("Back");
    TapWhenReady("Settings");
    StopAt("settings", "SettingsPanel");
    TapWhenReady("PrivacyOptions");
    StopAt("privacy", "StandInConsent");
}

TEST_P(TourTest, Workshop) {
    StartAsVeteran(22, 700);
    for (const char* box : {"FIRST_COMBAT_REWARD", "EPIC", "LEGENDARY"}) WinBox(box);
    // Skips the clock before the stop, so that the first slot has its Ready mark while the third,
    // tapped next, still answers with its information.
    Game->Device().SkipWallClock(30);
    StopAt("lobby", "Slot0/Ready");
    Tap("Slot2");
    StopAt("box_info", "BoxInfo");
    TapWhenReady("BoxInfo/Window/Close");
    TapWhenReady("Achievements");
    StopAt("achievements", "AchievementList");
    const Rect list = *Game->RectOf(Get("AchievementList/Window/List"));
    // One drag covers 400 pixels, so three are made to get to the end of the list.
    for (int drag = 0; drag < 3; ++drag) Drag(list.Center() + Vec2{0, 200}, list.Center() - Vec2{0, 200});
    StopAt("achievements_end", "AchievementList");
    TapWhenReady("AchievementList/Window/Close");

    TapWhenReady("CarTapArea");
    StopAt("builder", "Clear");
    Carry(Entry(1), "Slot_7_5");
    Carry(Entry(2), "Slot_0_5");
    StopAt("builder_disconnected", "Ghost");
    Tap(Entry(4));
    StopAt("part_popup", "Bubble", 0.4);
    Tap("Clear");
    StopAt("clear", "Window/Yes", 1.2);
    // Answers No, so the car is kept.
    TapWhenReady("Window/No");
    TapWhenReady("Back");

    TapWhenReady("Forge");
    StopAt("forge_empty", "ForgeScreen");
    for (int entry = 1; entry <= 3; ++entry) {  // the first is the pilot
        Carry(Entry(entry), "Machine");
        Wait(0.1);
    }
    StopAt("forge_full", "ForgeScreen");
    Tap("Generate");
    // Settles briefly to catch the strike under way; the reveal after it gets longer to finish.
    StopAt("forging", "ForgeStrike", 0.3);
    StopAt("reveal_one", "Reveal/OK", 2);
}

TEST_P(TourTest, Rewards) {
    StartAsVeteran(22, 700);
    TapWhenReady("Offer/Watch");
    StopAt("advert_rewarded", "RewardPending");
    // Nothing is tapped between these two stops: the advert's countdown turns the one landmark
    // into the other.
    StopAt("advert_earned", "RewardEarned");
    Tap("StandInAdvert/Close");
    TapWhenReady("Reveal/OK");
    WaitUntilGone("Reveal");

    // The largest number of cards any configured box can give, so the reveal is inspected at its
    // fullest. There must be at least one box in the list, as max needs a non-empty range.
    const int most = std::ranges::max(CGame::I().LBCtr->Data->LootBoxes, {}, &FLootBox::RewardAmount).RewardAmount;
    const std::vector<Item> loot{
        {"ARMOR", "4", 3}, {"WEAPON", "1_2", 1}, {"WEAPON", "3_2", 1}, {"WHEEL", "4", 2}, {"WEAPON", "2_3", 1}};
    std::vector<Item> cards;
    cards.reserve(most);
    // Goes round the five items as often as needed: with seven cards, the sixth and seventh repeat
    // the first and second.
    for (int card = 0; card < most; ++card) cards.push_back(loot[card % loot.size()]);
    LobbyGameMode::I().UI->ShowLootboxReward(cards);
    // The time grows with the number of cards, as they are revealed in turn: seven get 1.5 + 3.5 =
    // 5.
    StopAt("reveal_most", "Reveal/OK", 1.5 + 0.5 * most);
    TapWhenReady("Reveal/OK");

    TapWhenReady("TrophyRoad");
    StopAt("road_middle", "TrophyRoadScreen");
    ReturnWithMoreRating(5000);
    TapWhenReady("TrophyRoad");
    StopAt("road_end", "TrophyRoadScreen");
}

TEST_P(TourTest, FightToTheRoulette) {
    StartAsVeteran(1, 10);
    // Comes after StartAsVeteran, which sets the same statistic. It is left one short, so the
    // fight that follows is the one that reaches the roulette.
    SetCombats(Configs::I().CombatRewards.CombatsTillRolette - 1);
    EnterFight();
    StopAt("fight", "Hud", 2);
    Tap("Autopilot");
    Tap("HealthBars");
    StopAt("fight_switches", "SteeringHint", 0.3);
    Tap("Leave");
    StopAt("leave", "LeavePanel");
    Tap("LeavePanel/Window/Stay");

    DestroyPilot(CombatState::Opponent);
    StopAt("roulette", "Roulette/Stop", 3);
    TapWhenReady("Roulette/Stop");
    WaitFor("RewardEarned");
    Tap("StandInAdvert/Close");
    StopAt("open_now", "OpenNow/Window/Later", 1.5);
    TapWhenReady("OpenNow/Window/Later");
    StopAt("victory_after_roulette", "Victory");
}

TEST_P(TourTest, VictoryAndDefeat) {
    StartAsVeteran(1, 10);
    // Changed before the fight, so that its end brings up the request for a rating.
    Configs::I().CombatsForRateUsShow = 1;
    EnterFight();
    DestroyPilot(CombatState::Opponent);
    StopAt("rate_us", "RateUs");
    TapWhenReady("RateUs/Window/No");
    TapWhenReady("OpenNow/Window/Later");
    StopAt("victory", "Victory");
    TapWhenReady("EndScreen/OK");
    WaitForScene("Lobby");
    ReachLobby();

    while (CGame::I().LBCtr->FreeSlotIndex() >= 0) WinBox("RARE");
    // The loop above ends when FreeSlotIndex turns negative, which means that no slot is left for
    // the box of the next fight.
    SetCombats(0);
    EnterFight();
    Wait(2);
    DestroyPilot(CombatState::Player);
    StopAt("slots_full", "OpenNow/Window/LoseIt", 1.5);
    TapWhenReady("OpenNow/Window/LoseIt");
    StopAt("defeat_lost_box", "Wasted", 1.5);

    Velmora::AdsManager::ShowInterForced(nullptr, {}, "tour");
    StopAt("advert_interstitial", "StandInAdvert");
}

// Names each run after its setting, as in Every/TourTest.Workshop/en_16x9, so a filter can pick a
// language or a shape.
INSTANTIATE_TEST_SUITE_P(Every, TourTest, ::testing::ValuesIn(Settings()),
                         [](const auto& setting) { return setting.param.Name(); });

}  // namespace
