/*
 * Drives the car builder by touch, as a player would, and checks after the gestures that the
 * screen, the saved record and the list of spares agree. Open writes a profile with a chosen car
 * and restarts the game into the builder; Lift and Carry drag parts; Shown reads the widgets and
 * Saved the stored record, both in the text form of Describe, so that ExpectCar can compare them
 * with one list. Reopen and RestartWith show what survives a restart. The last test does the same
 * with thousands of random gestures.
 */
#include <map>
#include <random>

#include "framework/General/Persistence.h"
#include "framework/ObjectPool/TheObjectPool.h"
#include "game/Configs/Configs.h"
#include "game/Constructor/Constructor.h"
#include "game/Constructor/UI/UIConstructor.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "tests/play/PlayTest.h"

namespace Korvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

/// "WHEEL_1@90" on a cell.
struct Placed {
    const char* Part;
    Vec2Int Cell;
};

// The wheel sits below the armour and diagonally to the pilot, so it is joined to the pilot
// through the armour alone. Rows count upwards from 0.
const std::vector<Placed> Buggy{{"PILOT_1", {3, 1}}, {"ARMOR_2", {4, 1}}, {"WHEEL_1", {4, 0}}};
// A point on the screen where there is no slot: a part released here goes back to the list, except
// the pilot, who stays on the car.
constexpr Vec2 OffTheGrid{1000, 20};

class BuilderTest : public PlayTest {
protected:
    /// Opens the builder of a player who is past the tutorial, and owns this car and these spares besides.
    void Open(const std::vector<Placed>& car, const std::vector<Item>& spares = {}) {
        // The game has to run first, because the user whose stats are changed below belongs to it.
        // The new profile then goes straight into the save, and the restart loads it.
        Start();
        ReachLobby();

        User& user = *CGame::I().MyUser;
        FUserData profile{std::make_shared<FCar>(), std::make_shared<ItemStore>()};
        profile.UserCar->UID = "Mine";
        for (const auto& [name, cell] : car) {
            FSparePartShort placement = *FSparePartShort::Parse(name);
            placement.Slot = cell;
            auto part = Configs::I().AllSpares.Place(placement);
            // Place gives nothing for some of the placements that the tests ask for. Such a part
            // is put together by hand, so that it still gets into the save and the game has to
            // cope with it when it loads.
            if (!part) part = std::make_shared<FSparePart>(FSparePart{placement.UID, placement.MyType, {}, {}, cell});
            profile.UserCar->Parts.push_back(part);
            // The inventory counts the parts on the car too, and the list shows what is owned less
            // what is mounted. A part that was on the car but not in here would upset that sum.
            profile.Inv->Add(KorvexStatics::AsItem(part));
        }
        profile.Inv->Add(spares);
        user.SetStats(Constants::UserStats::TotalCombats, 1);
        user.SaveStats();
        RestartWith(ToJson(profile));
    }

    void RestartWith(const std::string& profileJson) {
        Persistence::SaveEncryptedJson(Constants::SaveKeys::FUserDataKey, profileJson);
        Reopen();
    }

    void Reopen() {
        Restart();
        ReachLobby();
        TapWhenReady("CarTapArea");
        Wait(0.6);
    }

    static std::string Cell(int x, int y) { return fmt::format("Slot_{}_{}", x, y); }
    static std::string Entry(std::string_view part) { return fmt::format("Parts/List/Content/{}", part); }
    Vec2 At(std::string_view path) const { return Game->RectOf(Get(path))->Center(); }
    Vec2 At(int x, int y) const { return At(Cell(x, y)); }

    /// Presses, and moves to the right first, as a pull out of the list has to.
    void Lift(Vec2 from, Vec2 to) {
        Game->Down(from);
        Game->Move(from + Vec2{15, 0});
        Game->Move(to);
    }
    void Carry(Vec2 from, Vec2 to) {
        Lift(from, to);
        Game->Up();
    }

    static UIConstructor& Screen() { return *Constructor::I().UIConstr; }
    // One text for a part, such as "WHEEL_1@90 4,0". The rotation is rounded, so a tiny error in a
    // widget's angle makes no difference.
    static std::string Describe(const FSparePart& part, Vec2Int cell, float rotation) {
        return fmt::format("{}@{} {},{}", part.Name(), RoundToInt(rotation), cell.x, cell.y);
    }

    /// The car as the player sees it: each widget by the slot that it stands on.
    Lines Shown() const {
        Lines shown;
        const auto slots = Screen().Owner().GetAllInChildren<UISparePartSlot>();
        for (const auto* widget : Screen().SparePartParent->GetAllInChildren<UISparePart>()) {
            // Stays at -1,-1 when the widget stands on no slot, which matches no expected car. The
            // cell comes from the position on the screen and not from the part's own record, so a
            // widget left in the wrong place shows up.
            Vec2Int cell{-1, -1};
            for (const auto* slot : slots) {
                if ((slot->Owner().Position() - widget->Owner().Position()).Length() < 0.5f) cell = slot->SlotIndex;
            }
            shown.push_back(Describe(*widget->MyPart, cell, widget->Owner().LocalRotation()));
        }
        return shown;
    }

    // Read back from the stored record, not from the running game: it is what a restart would find
    // at this moment.
    static Lines Saved() {
        Lines saved;
        const auto profile = Persistence::GetEncrypted<FUserData>(Constants::SaveKeys::FUserDataKey);
        for (const auto& part : profile->UserCar->Parts) saved.push_back(Describe(*part, part->Slot, part->Rotation));
        return saved;
    }

    void ExpectCar(const Lines& parts) const {
        EXPECT_THAT(Shown(), UnorderedElementsAreArray(parts));
        EXPECT_THAT(Saved(), UnorderedElementsAreArray(parts));
    }

    // The names of the parts shown as cut off from the pilot. A black tint and a marker object
    // have to come together, and every call checks that for each widget on the car.
    static Lines Marked() {
        Lines marked;
        for (auto* widget : Screen().SparePartParent->GetAllInChildren<UISparePart>()) {
            const bool black = widget->Img->Tint == Color::Black;
            EXPECT_EQ(widget->Owner().Find(UIDisconnectedPartController::MarkerPoolTag) != nullptr, black);
            if (black) marked.push_back(widget->MyPart->Name());
        }
        return marked;
    }

    std::string Listed(std::string_view part) const { return TextOf(Entry(part) + "/Amount"); }
};

TEST_F(BuilderTest, APulledPartFollowsTheFingerLightsItsCellAndIsStillThereAfterARestart) {
    Open(Buggy, {{"WEAPON", "1_3", 1}});
    // Released nine pixels off the middle of the cell on both axes, so the checks can tell the
    // part, which stays under the finger, from the highlight, which sits on the cell.
    Lift(At(Entry("WEAPON_1_3")), At(5, 1) + Vec2{9, 9});
    EXPECT_LT((At("TempDraggableIsHere/UISparePart") - At(5, 1) - Vec2{9, 9}).Length(), 0.5f);
    ASSERT_EQ(FindAll("Highlight").size(), 1u);
    EXPECT_LT((At("Highlight") - At(5, 1)).Length(), 0.5f);
    EXPECT_TRUE(Find("DragHint"));

    Game->Up();
    const Lines car{"PILOT_1@0 3,1", "ARMOR_2@0 4,1", "WHEEL_1@0 4,0", "WEAPON_1_3@0 5,1"};
    ExpectCar(car);
    EXPECT_FALSE(Find("Highlight"));
    EXPECT_FALSE(Find("DragHint"));
    EXPECT_EQ(Listed("WEAPON_1_3"), "x0");

    Carry(At(Entry("WEAPON_1_3")), At(0, 0));  // none is left
    Reopen();
    ExpectCar(car);
    EXPECT_EQ(Listed("WEAPON_1_3"), "x0");
}

TEST_F(BuilderTest, ADropDisplacesAnyPartButThePilotAndAReleaseElsewhereReturnsThePart) {
    Open(Buggy, {{"ARMOR", "4", 2}});
    // The first armour takes the place of ARMOR_2, which returns to the list. The second is
    // refused by the pilot's cell, and the third try ends off the grid, so one of the two ARMOR_4
    // is still listed.
    Carry(At(Entry("ARMOR_4")), At(4, 1));
    Carry(At(Entry("ARMOR_4")), At(3, 1));
    Carry(At(Entry("ARMOR_4")), OffTheGrid);
    ExpectCar({"PILOT_1@0 3,1", "ARMOR_4@0 4,1", "WHEEL_1@0 4,0"});
    EXPECT_EQ(Listed("ARMOR_2"), "x1");
    EXPECT_EQ(Listed("ARMOR_4"), "x1");

    Carry(At(4, 0), At(3, 0));
    // An armour that is already on the car is refused by the pilot as well, and then goes to the
    // list rather than back to 4,1: both are listed below.
    Carry(At(4, 1), At(3, 1));
    Carry(At(Entry("PILOT_1")), At(0, 0));  // pulls nothing out, and must not drop the part that was refused
    Carry(At(3, 1), OffTheGrid);
    ExpectCar({"PILOT_1@0 3,1", "WHEEL_1@0 3,0"});
    EXPECT_EQ(Listed("ARMOR_4"), "x2");

    Carry(At(3, 0), OffTheGrid);
    Carry(At(3, 1), At(6, 4));
    ExpectCar({"PILOT_1@0 6,4"});
    EXPECT_EQ(Listed("WHEEL_1"), "x1");
}

TEST_F(BuilderTest, PartsTurnTowardsANeighbourOnDropAndByAQuarterOnATap) {
    Open({{"PILOT_1", {3, 1}}}, {{"WEAPON", "1_3", 2}});
    // Left of the pilot, the weapon turns to 180 to join it. At 7,5 there is no neighbour, so it
    // keeps 0.
    Carry(At(Entry("WEAPON_1_3")), At(2, 1));
    Carry(At(Entry("WEAPON_1_3")), At(7, 5));
    ExpectCar({"PILOT_1@0 3,1", "WEAPON_1_3@180 2,1", "WEAPON_1_3@0 7,5"});
    Carry(At(7, 5), OffTheGrid);

    // The drop left the weapon at 180, so four taps lead through 270, 0 and 90 back to it. The tap
    // on the pilot must not turn him. The weapon joins the pilot at 180 alone, and at the other
    // three angles it has to be marked.
    for (const int rotation : {270, 0, 90, 180}) {
        Tap(At(2, 1));
        Tap(At(3, 1));
        ExpectCar({"PILOT_1@0 3,1", fmt::format("WEAPON_1_3@{} 2,1", rotation)});
        EXPECT_EQ(Marked().empty(), rotation == 180);
    }
}

TEST_F(BuilderTest, MarksFollowTheStartATakeOffAndAShift) {
    Open({{"PILOT_1", {3, 1}}, {"ARMOR_2", {4, 1}}, {"WHEEL_1", {4, 0}}, {"ARMOR_4", {0, 4}}});
    EXPECT_THAT(Marked(), ElementsAre("ARMOR_4"));
    Carry(At(4, 1), OffTheGrid);
    EXPECT_THAT(Marked(), UnorderedElementsAre("ARMOR_4", "WHEEL_1"));
    Tap("ShiftRight");
    EXPECT_THAT(Marked(), UnorderedElementsAre("ARMOR_4", "WHEEL_1"));
    // The shift has moved the pilot to 4,1 and the wheel to 5,0, so the armour's old place between
    // them is now 5,1. Dropped there, it joins the wheel again, while ARMOR_4 still stands apart.
    Carry(At(Entry("ARMOR_2")), At(5, 1));
    EXPECT_THAT(Marked(), ElementsAre("ARMOR_4"));
}

TEST_F(BuilderTest, ShiftButtonsMoveTheCarAndDimAtAnEdge) {
    Open({{"PILOT_1", {1, 0}}, {"WHEEL_1", {2, 0}}});
    const auto alpha = [&](const char* button) { return Get(button).Require<CanvasGroup>().Alpha; };
    EXPECT_EQ(alpha("ShiftDown"), 0.25f);
    // The car starts on the bottom row, so the first tap does nothing. The next moves the pilot
    // from column 1 to 0, the second tap to the left finds the edge, and the last lifts the car by
    // a row.
    for (const char* button : {"ShiftDown", "ShiftLeft", "ShiftLeft", "ShiftUp"}) Tap(button);
    ExpectCar({"PILOT_1@0 0,1", "WHEEL_1@0 1,1"});  // a drop would have turned the wheel
    EXPECT_EQ(alpha("ShiftLeft"), 0.25f);
    EXPECT_EQ(alpha("ShiftDown"), 1);

    for (const char* button : {"ShiftRight", "ShiftDown"}) Tap(button);
    ExpectCar({"PILOT_1@0 1,0", "WHEEL_1@0 2,0"});
}

TEST_F(BuilderTest, AFullCarIsShiftedInOneCommitAndClearedDownToItsPilot) {
    std::vector<Placed> car;
    Lines shifted;
    // Fills every column but the last, which a shift to the right needs free. That is 42 cells,
    // filled column by column: the pilot at 0,0 and 41 armours.
    for (int i = 0; i < (FCar::Columns - 1) * FCar::Rows; ++i) {
        const auto& [name, cell] =
            car.emplace_back(Placed{i ? "ARMOR_2" : "PILOT_1", {i / FCar::Rows, i % FCar::Rows}});
        shifted.push_back(fmt::format("{}@0 {},{}", name, cell.x + 1, cell.y));
    }
    Open(car);
    const int commits = Game->Device().CommitCount();
    Tap("ShiftRight");
    // The whole shift has to reach the store in one commit; with one for each part, a kill in
    // between could leave half of the car moved.
    EXPECT_EQ(Game->Device().CommitCount(), commits + 1);
    ExpectCar(shifted);

    Tap("Clear");
    TapWhenReady("Yes");
    ExpectCar({"PILOT_1@0 1,0"});
    EXPECT_EQ(Listed("ARMOR_2"), "x41");
}

TEST_F(BuilderTest, APilotThatWasCarriedWhenTheGameWasKilledWaitsInTheList) {
    for (const auto& car : {Buggy, std::vector<Placed>{Buggy.front()}}) {
        SCOPED_TRACE(car.size());
        if (!Game) Open(car);
        // The first pass opens the builder with three parts. The second goes on in the same game,
        // where the car again has three parts but one is wanted, so it is cleared down to the
        // pilot at 3,1.
        if (Shown().size() != car.size()) Constructor::I().ClearConstr();
        Lift(At(3, 1), OffTheGrid);
        // Taken while the pilot is still in the hand, so it is the record that a kill at this
        // moment would leave. The release below changes the save, and the restart puts this text
        // back.
        const std::string stored = *Game->Record(Constants::SaveKeys::FUserDataKey);
        Game->Up();
        RestartWith(stored);
        // Without a pilot, every part left on the car counts as cut off.
        EXPECT_EQ(Marked().size(), car.size() - 1);

        Tap("Back");
        // A car without a pilot can't go to a fight: the game has to stay in the lobby with the
        // builder open.
        TapWhenReady("Play");
        Wait(2);
        ASSERT_EQ(Scenes::ActiveName(), "Lobby");
        ASSERT_TRUE(Screen().InConstructionMode());

        Carry(At(Entry("PILOT_1")), OffTheGrid);
        EXPECT_EQ(Listed("PILOT_1"), "x1");
        EXPECT_EQ(Shown().size(), car.size() - 1);

        Carry(At(Entry("PILOT_1")), At(3, 1));
        EXPECT_THAT(Saved(), testing::Contains("PILOT_1@0 3,1"));
        EXPECT_THAT(Marked(), IsEmpty());
    }
}

TEST_F(BuilderTest, StoredPartsThatCannotBeOnTheCarStayInTheList) {
    // Two wheels lie outside the grid, one past the right edge and one below the bottom row. The
    // armour claims the pilot's cell, and FORCE_X can't be mounted even by hand, as the carry
    // below shows.
    Open({{"PILOT_1", {3, 1}}, {"WHEEL_1", {8, 0}}, {"WHEEL_1", {0, -1}}, {"ARMOR_2", {3, 1}}, {"FORCE_X", {4, 1}}});
    EXPECT_THAT(Shown(), ElementsAre("PILOT_1@0 3,1"));
    Carry(At(Entry("FORCE_X")), At(0, 0));
    Carry(At(Entry("WHEEL_1")), At(3, 0));
    Reopen();
    ExpectCar({"PILOT_1@0 3,1", "WHEEL_1@0 3,0"});
    for (const char* part : {"WHEEL_1", "ARMOR_2", "FORCE_X"}) EXPECT_EQ(Listed(part), "x1") << part;
}

TEST_F(BuilderTest, TheListFollowsTheInventoryInOrderOfRarityAndScrolls) {
    Open(Buggy);
    Tap("Back");
    ItemStore& inventory = *CGame::I().MyUser->Data->Inv;
    inventory.Add({{"WHEEL", "4", 2}, {"WHEEL", "2", 1}, {"Resource", "RATING", 1}, {"WHEEL", "1", 1}});
    inventory.Remove(Item{"WHEEL", "4", 1});
    EXPECT_FALSE(Constructor::I().GetUnequippedItems()->Get("Resource", "RATING")) << "a resource is no spare part";
    // WHEEL_4 and WHEEL_2 are new. Another WHEEL_1 isn't, since the car has one already, and the
    // resource doesn't count. Touching the entry of WHEEL_4 below takes its mark away and leaves
    // one.
    EXPECT_EQ(TextOf("NewParts"), "2");
    TapWhenReady("CarTapArea");

    TapWhenReady(Entry("WHEEL_4"));
    Lines names;
    for (const Object* entry : Screen().UIInv->Content->Children()) names.push_back(entry->Name);
    EXPECT_THAT(names, ElementsAre("PILOT_1", "ARMOR_2", "WHEEL_1", "WHEEL_2", "WHEEL_4"));
    EXPECT_EQ(Listed("WHEEL_4"), "x1");
    EXPECT_FALSE(Find(Entry("WHEEL_4") + "/New"));
    EXPECT_TRUE(Find(Entry("WHEEL_2") + "/New"));
    EXPECT_EQ(Screen().NewPartsAmountText->Value, "1");

    inventory.Add(Configs::I().AllSpares.GetAllPartsAsItems());
    Wait(2);
    const Vec2 before = At(Entry("WHEEL_1"));
    // A drag that goes up as much as sideways has to scroll the list, and not pull a part out of
    // it.
    Drag(before, before + Vec2{60, -60});
    EXPECT_LT(At(Entry("WHEEL_1")).y, before.y - 50);
    EXPECT_EQ(Shown().size(), Buggy.size());
}

TEST_F(BuilderTest, ClosingTheBuilderUnderTheFingerLeavesNoPartHanging) {
    Open(Buggy, {{"ARMOR", "4", 1}});
    Lift(At(Entry("ARMOR_4")), At(0, 0));
    Screen().Toggle(false);
    Wait(1);
    Game->Up();
    EXPECT_FALSE(Find("TempDraggableIsHere/UISparePart"));
    EXPECT_EQ(Shown().size(), Buggy.size());
}

TEST_F(BuilderTest, TheCarParksInTheSamePlaceWhateverCellsItTakesUp) {
    Open({{"PILOT_1", {0, 5}}});
    const auto parked = [&] {
        Tap("Back");
        Wait(0.6);
        return *Game->RectOf(Get("Car/UISparePart"));
    };
    const Rect first = parked();
    EXPECT_NEAR(first.Center().x, 640, 1);
    EXPECT_NEAR(first.Max.y, 0.72f * 720, 12);

    Tap(first.Center());
    Wait(0.6);
    // From one corner of the grid to the opposite one. The car is a single part both times, so
    // comparing one corner of its rectangle is enough.
    Carry(At(0, 5), At(7, 0));
    EXPECT_LT((parked().Min - first.Min).Length(), 1);
}

TEST_F(BuilderTest, RandomGesturesLoseNoPartAndNoWidget) {
    Open(Buggy, {{"PILOT", "1", 1}, {"WHEEL", "2", 9}, {"ARMOR", "1", 9}, {"ARMOR", "4", 20}, {"WEAPON", "1_3", 2}});
    const auto entries = Screen().UIInv->Owner().GetAllInChildren<UIInventorySparePart>();
    const auto widgets = [] { return Scenes::Root().GetAllInChildren<UISparePart>(); };

    // A fixed seed, so that the number of a failing gesture in the trace leads to the same gesture
    // in the next run.
    std::mt19937 dice(7);
    const auto roll = [&](int sides) { return int(dice() % sides); };
    // Objects measure their height from the bottom of the screen and touches from the top, hence
    // the flip within 720.
    const auto middle = [](const Object& object) { return Vec2{object.Position().x, 720 - object.Position().y}; };
    const auto cell = [&] { return middle(Screen().UIGrid->GetSlot(1 + roll(6), roll(5))->Owner()); };
    const auto entry = [&] { return middle(entries[roll(int(entries.size()))]->Owner()); };
    // Four times in five a cell; the rest is split evenly between a point off the grid and an
    // entry of the list.
    const auto target = [&] { return roll(5) ? cell() : roll(2) ? OffTheGrid : entry(); };
    const std::array shifts{At("ShiftLeft"), At("ShiftRight"), At("ShiftUp"), At("ShiftDown")};

    std::size_t largestCar = 0;
    for (int gesture = 0; gesture < 2000; ++gesture) {
        const int kind = roll(100);
        // Of a hundred kinds, 80 drag, 45 of them from the list and 35 from a cell; 12 tap a
        // target, 7 press a shift button and one clears the car.
        if (kind < 80) {
            const Vec2 from = kind < 45 ? entry() : cell();
            Lift(from, target());
            // Holds for 0, 16, 32, 48 and 64: there the game goes to the background and back while
            // the part is in the hand.
            if (kind % 16 == 0) {
                Game->SetInBackground(true);
                Game->SetInBackground(false);
            }
            Game->Up();
        } else if (kind < 99) {
            Tap(kind < 92 ? target() : shifts[roll(4)]);
        } else {
            Constructor::I().ClearConstr();
        }

        SCOPED_TRACE(gesture);
        const Lines shown = Shown();
        largestCar = std::max(largestCar, shown.size());
        ASSERT_THAT(Saved(), UnorderedElementsAreArray(shown));
        ASSERT_TRUE(Constructor::I().HasPilot());

        std::map<std::string, int> onTheCar;
        for (const auto* widget : widgets()) {
            // Once the finger is up, a widget is either on the car, where it can be touched, or
            // switched off in the pool. One found anywhere else has been lost on the way.
            if (widget->Owner().Parent() == Screen().SparePartParent) {
                ++onTheCar[widget->MyPart->Name()];
                ASSERT_TRUE(Game->Reachable(widget->Owner()));
            } else {
                ASSERT_TRUE(widget->Owner().IsInside(TheObjectPool::I().Owner()) && !widget->Owner().ActiveSelf());
            }
        }
        for (const auto* listed : entries) {
            const int owned = CGame::I().MyUser->Data->Inv->Get(listed->MyItem)->Amount;
            // With nine WHEEL_2 owned and two on the car, the label has to read x7. A part that
            // isn't on the car counts as zero, because the map makes the entry when asked.
            ASSERT_EQ(listed->AmountLabel->Value, fmt::format("x{}", owned - onTheCar[listed->Owner().Name]));
        }
    }
    // Proves that the gestures did build cars of some size, or the checks above would mean little.
    EXPECT_GT(largestCar, 15u);
    // One widget for each part of the largest car and one for the part in the hand, or 24 if that
    // is more. Widgets that were made anew instead of reused would soon pass this.
    EXPECT_LE(widgets().size(), std::max<std::size_t>(largestCar + 1, 24)) << "the pool grew for no reason";
}

}  // namespace
}  // namespace Korvex
