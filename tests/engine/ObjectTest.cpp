/*
 * Runs the object tree, scenes, time, events and seeded chance through short scripts and compares
 * the outcome with exact expectations. Probe turns each callback into a line such as "a update" in
 * the fixture's Heard, which the probes of a test share, so one list shows the order across
 * objects. TakeHeard empties that list between phases, so an expectation covers just what happened
 * since the last take. The tests of poses, rectangles, events and random numbers use no probes and
 * check values directly.
 */
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

/// Writes down what it hears, and can act on it.
class Probe : public Component {
public:
    // Runs for each notification the probe hears, including those its own action sets off, so a
    // reaction has to test `what` before it acts.
    std::function<void(const std::string&)> React;

    explicit Probe(std::vector<std::string>& heard) : m_heard(heard) {}

private:
    // The line is written before React runs, so a reaction that destroys or switches off the owner
    // can't keep its own notification out of the list.
    void Hear(const std::string& what) {
        m_heard.push_back(Owner().Name + " " + what);
        if (React) React(what);
    }
    void OnCreate() override { Hear("create"); }
    void OnEnable() override { Hear("enable"); }
    void OnStart() override { Hear("start"); }
    void OnUpdate() override { Hear("update"); }
    void OnDisable() override { Hear("disable"); }
    void OnDestroy() override { Hear("destroy"); }
    void OnApplicationFocus(bool focused) override { Hear(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Hear(paused ? "pause" : "resume"); }

    // Borrowed from the fixture, so the list has to outlive the probe, up to and including its
    // OnDestroy.
    std::vector<std::string>& m_heard;
};

class ObjectTest : public EngineTest {
protected:
    Lines Heard;

    // Heard is destroyed before the base class is. The game goes first, because its probes may
    // still write "disable" and "destroy" into the list on the way out.
    ~ObjectTest() override { Game.reset(); }

    Lines TakeHeard() { return std::exchange(Heard, {}); }
    Probe& AddProbe(Object& parent, const char* name) { return parent.AddChild(name).Add<Probe>(Heard); }
};

// Creation reaches the whole active tree before the first enable, and starts wait for a frame.
// "hidden" is switched off while building, so even its create waits until it is first made active.
// No frame follows that, hence no start in the last list.
TEST_F(ObjectTest, ATemplateIsCompleteBeforeAnyOfItIsCreated) {
    Object& root = Build([&](Object& object) {
        AddProbe(object, "a");
        AddProbe(object, "hidden").Owner().SetActive(false);
        AddProbe(object, "b");
        EXPECT_EQ(Heard, Lines{});
    });
    EXPECT_EQ(TakeHeard(), (Lines{"a create", "b create", "a enable", "b enable"}));
    Frame();
    EXPECT_EQ(TakeHeard(), (Lines{"a start", "b start", "a update", "b update"}));

    root.Find("hidden")->SetActive(true);
    AddProbe(root, "late");
    EXPECT_EQ(TakeHeard(), (Lines{"hidden create", "hidden enable", "late create", "late enable"}));
}

TEST_F(ObjectTest, DestructionWaitsForTheEndOfTheFrame) {
    // b sits on a child of a's object, so destroying a takes b with it.
    const Ref<Probe> a = AddProbe(Scenes::Root(), "a"), b = AddProbe(a->Owner(), "b");
    Frame();
    // The check runs in every callback of a, "destroy" included: both references must still hold
    // there and turn false only after the frame. b still gets its update although its parent was
    // already marked.
    a->React = [&](const std::string& what) {
        if (what == "update") a->Owner().Destroy();
        EXPECT_TRUE(a && b) << what;
    };
    TakeHeard();
    Frame();
    EXPECT_EQ(TakeHeard(), (Lines{"a update", "b update", "a disable", "b disable", "a destroy", "b destroy"}));
    EXPECT_FALSE(a || b);
    EXPECT_EQ(Scenes::Root().ChildCount(), 0);
}

// Eight cases: four notifications, each answered by destroying the root or by switching it off. a
// comes before b, so when a reacts to "enable", b may have heard "create" but must not hear
// "enable".
TEST_F(ObjectTest, ANotificationMayDestroyOrSwitchOffWhatIsBeingVisited) {
    for (const std::string when : {"create", "enable", "start", "update"}) {
        for (const bool destroy : {true, false}) {
            // Starting inactive holds back every callback until both probes are in place and a's
            // reaction is set.
            const Ref<Object> root = Object::Create("root").SetActive(false);
            AddProbe(*root, "a").React = [=](const std::string& what) {
                if (what != when) return;
                // SetActive returns the object, so the cast to void gives both arms of the
                // conditional the same type.
                destroy ? root->DestroyNow() : void(root->SetActive(false));
            };
            AddProbe(*root, "b");
            root->SetActive(true);
            // The second frame would show a start or update that was merely put off.
            Frame(2);
            EXPECT_THAT(TakeHeard(), testing::Not(testing::Contains("b " + when))) << when << destroy;
            // A destroyed root empties the reference, while one that is only switched off still
            // exists.
            EXPECT_EQ(!root, destroy);
        }
    }
}

TEST_F(ObjectTest, ASceneLoadWaitsForTheNextFrameAndSparesWhatIsKept) {
    Scenes::Register("Next", [&](Object& scene) { AddProbe(scene, "new"); });
    // Writes to the same list as the probes, which pins the event between the new scene's "enable"
    // and its "start".
    Scenes::Loaded().Subscribe(this, [&](const std::string& name) { Heard.push_back("loaded " + name); });
    AddProbe(Scenes::Root(), "old");
    AddProbe(Scenes::Root(), "kept").Owner().KeepAcrossScenes();
    Frame();
    TakeHeard();

    Scenes::Load("Next");
    // Load only makes a request, so the unnamed first scene is still the active one until the next
    // frame.
    EXPECT_EQ(Scenes::ActiveName(), "");
    Frame();
    EXPECT_EQ(TakeHeard(), (Lines{"old disable", "old destroy", "new create", "new enable", "loaded Next", "new start",
                                  "kept update", "new update"}));

    // An unregistered name costs one error, and the current scene stays.
    Scenes::Load("Nowhere");
    Frame();
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(ObjectTest, TheBackgroundStopsGameTimeButNotTheRealClock) {
    AddProbe(Scenes::Root(), "a");
    Frame();
    TakeHeard();
    const double before = Time::SinceSceneLoad();

    SetInBackground(true);
    Run(5);
    EXPECT_EQ(TakeHeard(), (Lines{"a blur", "a pause"}));
    SetInBackground(false);
    // No frame is asked for here, yet "a update" is heard: coming back runs one by itself.
    EXPECT_EQ(TakeHeard(), (Lines{"a resume", "a focus", "a update"}));
    EXPECT_GT(Time::UnscaledDelta(), 5);
    // The real clock shows the whole absence of more than 5 seconds, but game time moves on by one
    // longest frame at most.
    EXPECT_NEAR(Time::SinceSceneLoad() - before, Time::LongestFrame, 1e-6);

    Device->Push({Platform::InputEvent::Kind::Quit});
    Frame();
    EXPECT_EQ(TakeHeard(), (Lines{"a blur", "a pause"}));
    EXPECT_TRUE(Game->QuitRequested());
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT((actual - expected).Length(), 1e-3f) << actual.x << ", " << actual.y;
}

// The car mirrors x, so the gun at {2, 1} lands at {10 - 2, 1} = {8, 1}. Its 30 degree turn would
// point the muzzle along {0.866, 0.5}, which the mirror makes {-0.866, 0.5}, the value of aim.
TEST_F(ObjectTest, AMirrorReversesTurnsAndANewParentKeepsThePose) {
    Object& car = Object::Create("car").SetLocalPosition({10, 0}).SetLocalScale({-1, 1});
    Object& gun = car.AddChild("gun").SetLocalPosition({2, 1}).SetLocalRotation(30);
    const Object& muzzle = gun.AddChild("muzzle").SetLocalPosition({1, 0});
    const Vec2 aim{-std::sqrt(0.75f), 0.5f};
    ExpectNear(muzzle.Position(), Vec2{8, 1} + aim);
    ExpectNear(muzzle.Right() * muzzle.WorldScale().x, aim);

    // The new parent is turned and scaled, so the gun's local values have to change for its world
    // pose to stay.
    gun.SetParent(&Object::Create("other").SetLocalRotation(90).SetLocalScale(2));
    ExpectNear(muzzle.Position(), Vec2{8, 1} + aim);
}

TEST_F(ObjectTest, RectanglesFollowTheirParents) {
    Object& screen = Object::Create("screen").Pivoted(Anchor::BottomLeft).Sized({1000, 500});
    // The insets run left, top, right, bottom: x from 10 to 1000 - 30 = 970, y from 40 to 500 - 20
    // = 480.
    Object& inner = screen.AddChild("inner").Stretch({10, 20, 30, 40});
    // The offset places the centre: {970 - 50, 480 - 25} = {920, 455}, and half of 100 by 50 on
    // either side gives the expected corners.
    const Object& corner = inner.AddChild("corner").Sized({100, 50}).At(Anchor::TopRight, {-50, -25});
    EXPECT_EQ(inner.WorldRect(), (Rect{{10, 40}, {970, 480}}));
    EXPECT_EQ(corner.WorldRect(), (Rect{{870, 430}, {970, 480}}));

    screen.Sized({2000, 500});
    EXPECT_EQ(corner.WorldRect(), (Rect{{1870, 430}, {1970, 480}}));
}

struct Listener : Tracked {
    int Calls = 0;
    void Count(int by) { Calls += by; }
};

// The first handler changes everything mid-call. The one it unsubscribes is still called and the
// one it adds is not, as the call works on a snapshot. The handler of the destroyed owner is
// skipped, and the call finishes even though the event itself is gone.
TEST(EventTest, CallsASnapshotButNeverADeadOwner) {
    auto event = std::make_unique<Event<int>>();
    Listener first, unsubscribed, late;
    auto doomed = std::make_unique<Listener>();

    event->Subscribe(&first, [&](int) {
        event->Unsubscribe(&unsubscribed, &Listener::Count);
        event->Subscribe(&late, &Listener::Count);
        doomed.reset();
        event.reset();
    });
    event->Subscribe(doomed.get(), [](int) { ADD_FAILURE(); });
    event->Toggle(true, &unsubscribed, &Listener::Count);
    // Switching on twice must subscribe once, or Calls would be 10 and not 5.
    event->Toggle(true, &unsubscribed, &Listener::Count);
    (*event)(5);

    EXPECT_EQ(unsubscribed.Calls, 5);
    EXPECT_EQ(late.Calls, 0);
}

TEST_F(EngineTest, TheSameSeedGivesTheSameChance) {
    const auto draw = [] {
        std::vector<int> numbers(200);
        // The upper bound is exclusive, so the draws are -1, 0 and 1. With 200 of them, missing
        // either end is practically impossible.
        for (int& number : numbers) number = Random::Range(-1, 2);
        return numbers;
    };
    const std::vector<int> first = draw();
    EXPECT_EQ(std::ranges::min(first), -1);
    EXPECT_EQ(std::ranges::max(first), 1);
    Restart();
    EXPECT_EQ(draw(), first);
    Options.Seed = 2;
    // The seed is read on a restart, so changing the option alone would not alter the sequence.
    Restart();
    EXPECT_NE(draw(), first);
}

}  // namespace
