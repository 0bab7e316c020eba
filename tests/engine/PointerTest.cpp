/*
 * Plays pointer gestures on a canvas and compares the exact order of the events that objects hear.
 * Each ear turns a callback into a line such as "part down" and passes it to one shared listener,
 * which logs the line, keeps the event and then runs the reaction set for that line. Reactions let
 * a test change the scene in the middle of a gesture. Heard empties the log, so each expectation
 * covers what happened since the last one.
 */
#include "engine/UI/Pointer.h"

#include <utility>

#include "engine/UI/Button.h"
#include "engine/UI/TextField.h"
#include "tests/engine/UITest.h"

using namespace Engine;
using Kind = Platform::InputEvent::Kind;

namespace {

using Listening = std::function<void(std::string, const PointerEvent&)>;

// Listen has to set Listener before an event arrives, as Hear calls it without a check.
struct Ear : Component {
    Listening Listener;
    void Hear(const char* what, const PointerEvent& event) { Listener(Owner().Name + " " + what, event); }
};

struct TapEar : Ear, PressListener, TapListener {
    void OnPointerDown(const PointerEvent& event) override { Hear("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Hear("up", event); }
    void OnPointerClick(const PointerEvent& event) override { Hear("click", event); }
};

struct DragEar : Ear, DragListener, DropListener {
    void OnBeginDrag(const PointerEvent& event) override { Hear("begin", event); }
    void OnDrag(const PointerEvent& event) override { Hear("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Hear("end", event); }
    void OnDrop(const PointerEvent& event) override { Hear("drop", event); }
};

struct HoverEar : Ear, HoverListener {
    void OnPointerEnter(const PointerEvent& event) override { Hear("enter", event); }
    void OnPointerExit(const PointerEvent& event) override { Hear("exit", event); }
};

class PointerTest : public UITest {
protected:
    static constexpr Vec2 AtPart{200, 200}, AtSlot{600, 200};

    std::map<std::string, std::function<void()>> Reactions;
    std::map<std::string, PointerEvent> Events;

    // Adds each listed ear and gives all of them a copy of the same listener, so their lines land
    // in one log in the order of arrival.
    template <class... Ears>
    Object& Listen(Object& object) {
        const Listening listener = [this](const std::string& line, const PointerEvent& event) {
            m_heard.push_back(line);
            // A later event with the same line replaces the earlier one. Both records are made
            // before the reaction runs, so a reaction that destroys the object still leaves its
            // line behind.
            Events[line] = event;
            // Looking up a missing key with [] would insert an empty function, and calling that
            // throws.
            if (Reactions.contains(line)) Reactions[line]();
        };
        ((object.Add<Ears>().Listener = listener), ...);
        return object;
    }
    Object& AddPart() { return Listen<TapEar, DragEar>(Box(*Root, "part", AtPart)); }
    Object& AddSlot() { return Listen<DragEar>(Box(*Root, "slot", AtSlot)); }
    Lines Heard() { return std::exchange(m_heard, {}); }

private:
    Lines m_heard;
};

TEST_F(PointerTest, ADragBeginsAfterTenPixelsAndThenThereIsNoClick) {
    AddPart();
    Press(AtPart);
    // The distance is the square root of 85, about 9.2, so this is still a click. Below, (9, 5) is
    // about 10.3 and starts a drag.
    MoveTo(AtPart + Vec2{6, 7});
    Release();
    EXPECT_EQ(Heard(), (Lines{"part down", "part up", "part click"}));

    Press(AtPart);
    MoveTo(AtPart + Vec2{9, 0});
    MoveTo(AtPart + Vec2{9, 5});
    // The begin event carries the whole way since the press, the drag event just the last step.
    EXPECT_EQ(Events["part begin"].Delta, (Vec2{9, 5}));
    EXPECT_EQ(Events["part drag"].Delta, (Vec2{0, 5}));
    Release();
    // The part lies under the pointer itself, so it also hears its own drop.
    EXPECT_EQ(Heard(), (Lines{"part down", "part begin", "part drag", "part up", "part drop", "part end"}));
}

TEST_F(PointerTest, ACarriedPartIsDroppedOnWhatWasUnderItBeforeItCaughtThePointerAgain) {
    Listen<HoverEar>(AddSlot());
    Object& part = AddPart();
    auto& group = part.Add<CanvasGroup>();
    // While carried, the part lets the pointer through, so the slot beneath can be found. It
    // blocks again on "part up", which comes before the drop; a fresh hit test at that moment
    // would find the part instead of the slot.
    Reactions["part down"] = [&] { group.BlocksPointer = false; };
    Reactions["part drag"] = [&] { part.SetPosition(Pointer::Position()); };
    Reactions["part up"] = [&] { group.BlocksPointer = true; };

    Press(AtPart);
    MoveTo(AtSlot);
    Release();
    // The slot is left at the very end, because the part now covers it.
    EXPECT_EQ(Heard(), (Lines{"part down", "slot enter", "part begin", "part drag", "part up", "slot drop", "part end",
                              "slot exit"}));
    EXPECT_EQ(Events["slot drop"].Dragged.Get(), &part);
    EXPECT_TRUE(Events["part end"].Dragging);
}

TEST_F(PointerTest, EventsClimbToTheFirstEnabledListener) {
    Object& panel = Listen<TapEar>(Box(*Root, "panel", AtPart, {300, 300}));
    Object& button = Listen<TapEar>(Box(panel, "button", AtPart));
    // The icon has no ears, so a press on it climbs to the button.
    Box(button, "icon", AtPart, {20, 20});

    // With nothing to drag, a finger may wander over the button, but not off it.
    Press(AtPart);
    // The button reaches 50 to each side: 40 is still on it, while 100 is off it but on the panel,
    // and the click is lost.
    MoveTo(AtPart + Vec2{40, 0});
    Release();
    EXPECT_EQ(Heard(), (Lines{"button down", "button up", "button click"}));
    Press(AtPart);
    MoveTo(AtPart + Vec2{100, 0});
    Release();
    EXPECT_EQ(Heard(), (Lines{"button down", "button up"}));

    button.Require<TapEar>().SetEnabled(false);
    Tap(AtPart);
    EXPECT_EQ(Heard(), (Lines{"panel down", "panel up", "panel click"}));

    auto& locked = button.Add<Button>();
    // A locked button still takes the press: it doesn't raise Clicked, and the panel behind it
    // hears nothing either.
    locked.Interactable = false;
    locked.Clicked.Subscribe(this, [] { FAIL(); });
    Tap(AtPart);
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(PointerTest, HitsFollowStackingGroupsClipsAndPoses) {
    Object& back = Box(*Root, "back", AtPart, {400, 400});
    Object& window = Root->AddChild("window").Sized({100, 100}).SetPosition(AtPart);
    Object& bar = Box(window, "bar", AtPart, {300, 20});
    // Inside the bar, which spans x from 50 to 350, but outside its parent window, which ends at
    // 250.
    const Vec2 outside = AtPart + Vec2{100, 0};
    EXPECT_EQ(Pointer::HitAt(outside), &bar);

    // Turned upright, the bar is 20 wide and no longer reaches this point.
    window.SetLocalRotation(90);
    EXPECT_EQ(Pointer::HitAt(outside), &back);
    window.SetLocalRotation(0).Add<ClipArea>();
    EXPECT_EQ(Pointer::HitAt(outside), &back);

    auto& group = window.Add<CanvasGroup>();
    // Being invisible doesn't stop an object from catching the pointer; BlocksPointer does that.
    group.Alpha = 0;
    EXPECT_EQ(Pointer::HitAt(AtPart), &bar);
    group.BlocksPointer = false;
    EXPECT_EQ(Pointer::HitAt(AtPart), &back);
    // With the group off the bar could be hit again, so the miss that follows is due to the zero
    // scale.
    group.SetEnabled(false);
    window.SetLocalScale(0);
    EXPECT_EQ(Pointer::HitAt(AtPart), &back);

    Box(NewCanvas(-1), "lower", AtPart);
    EXPECT_EQ(Pointer::HitAt(AtPart), &back);
    Object& later = Box(NewCanvas(), "later", AtPart);
    // Both canvases have order 0 and the later one wins. Switching the root off and on must not
    // lift it above.
    Root->SetActive(false).SetActive(true);
    EXPECT_EQ(Pointer::HitAt(AtPart), &later);
    Root->KeepAcrossScenes();
    EXPECT_EQ(Pointer::HitAt(AtPart), &back);
}

TEST_F(PointerTest, HoverFollowsThingsThatMoveUnderAStillPointer) {
    Object& panel = Listen<HoverEar>(Box(*Root, "panel", AtPart, {300, 300}));
    Object& icon = Listen<HoverEar>(Box(panel, "icon", AtPart));
    MoveTo(AtPart);
    EXPECT_EQ(Heard(), (Lines{"icon enter", "panel enter"}));
    // The pointer doesn't move here; the frames alone have to notice that the icon has gone. The
    // panel is still underneath and stays entered.
    icon.SetPosition(AtSlot);
    Frame(2);
    EXPECT_EQ(Heard(), Lines{"icon exit"});
    SetInBackground(true);
    EXPECT_EQ(Heard(), Lines{"panel exit"});
}

TEST_F(PointerTest, LosingFocusOrASecondDownReleasesWithNoClickAndNoDrop) {
    AddPart();
    AddSlot();
    Press(AtPart);
    // A second down without an up first closes the old press, with no click, and then opens a new
    // one.
    Press(AtPart);
    EXPECT_EQ(Heard(), (Lines{"part down", "part up", "part down"}));

    MoveTo(AtSlot);
    SetInBackground(true);
    SetInBackground(false);
    // The press already ended when the focus was lost, so this release adds no lines.
    Release();
    EXPECT_EQ(Heard(), (Lines{"part begin", "part drag", "part up", "part end"}));
}

TEST_F(PointerTest, AListenerMayRemoveItsObjectAtAnyStepOfAGesture) {
    const std::map<std::string, Lines> cases = {
        {"part down", {"part down"}},
        {"part begin", {"part down", "part begin", "slot drop"}},
        {"part up", {"part down", "part begin", "part drag", "part up", "slot drop"}},
        {"slot drop", {"part down", "part begin", "part drag", "part up", "slot drop"}},
    };
    AddSlot();
    for (const bool destroy : {true, false}) {
        for (const auto& [step, expected] : cases) {
            Object& part = AddPart();
            // The map is replaced for each case, so no reaction keeps a reference to the part of
            // an earlier round. The cast to void gives both arms of the conditional the same type.
            Reactions = {{step, [&] { destroy ? part.DestroyNow() : void(part.SetActive(false)); }}};
            Press(AtPart);
            MoveTo(AtSlot);
            Release();
            EXPECT_EQ(Heard(), expected) << step;
        }
    }
}

TEST_F(PointerTest, AListTakesThePressFromItsButtonOnceItIsDragged) {
    Object& list = Listen<DragEar>(Box(*Root, "list", AtPart, {300, 300}));
    Listen<TapEar>(Box(list, "button", AtPart));
    Press(AtPart);
    // The move of 20 is past the drag threshold. The button has no drag listener, so the drag
    // climbs to the list, and the button gets an up without a click.
    MoveTo(AtPart + Vec2{0, 20});
    Release();
    EXPECT_EQ(Heard(), (Lines{"button down", "button up", "list begin", "list drag", "list drop", "list end"}));
}

TEST_F(PointerTest, ATextFieldTakesWholeCharactersWhileItHasTheKeyboard) {
    auto& field = Box(*Root, "field", AtPart).Add<TextField>();
    field.MaxCharacters = 4;
    Tap(AtPart);
    // The line break and the broken byte are dropped, and "я€😀ж" fills the four places. Backspace
    // then takes away the whole "ж", though it is two bytes long.
    Device->Push({.Type = Kind::Text, .Text = "я\n\xff€😀жук"});
    Device->Push({Kind::Backspace});
    Tap(AtSlot);
    // There is room for one more character, so "x" stays out because the tap elsewhere took the
    // keyboard away.
    Device->Push({.Type = Kind::Text, .Text = "x"});
    Frame();
    EXPECT_EQ(field.Value, "я€😀");
}

}  // namespace
