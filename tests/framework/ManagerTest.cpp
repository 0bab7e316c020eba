/*
 * Checks the life of singleton managers and the timing of a routine that ticks at intervals. A
 * manager is created on first use or placed in a scene, and its template flag decides whether it
 * outlives that scene. The ticking tests write down the frame of each tick, so delay, period and
 * pauses can be compared exactly.
 */
#include "framework/General/AManager.h"
#include "framework/General/WithTickingRoutine.h"
#include "tests/support/EngineTest.h"

namespace NoxPlugin {
namespace {

template <bool Kept>
struct CountingManager : AManager<CountingManager<Kept>> {
    int Inits = 0;
    bool ExistedInInit = false;

    bool DontDOnLoad() const override { return Kept; }
    void Init() override {
        ++Inits;
        // Notes whether the instance is already known while it initializes; for one placed in a
        // scene it is not.
        ExistedInInit = CountingManager::Exist();
    }
};
using KeptManager = CountingManager<true>;
using SceneManager = CountingManager<false>;

struct Referee : AManager<Referee> {};

using ManagerTest = EngineTest;

TEST_F(ManagerTest, IsMadeOnDemandAndEndsWithTheRun) {
    int completed = 0;
    // Counts only announcements made before the instance can be found. Two managers are made in
    // this test, hence 2 at the end.
    Referee::EventInitComplete.Subscribe(this, [&] { completed += !Referee::Exist(); });
    EXPECT_FALSE(Referee::Exist());
    const Ref<Referee> first = Referee::I();
    EXPECT_EQ(first->Owner().Name, "Referee");
    EXPECT_EQ(&Referee::I(), first);
    EXPECT_EQ(Scenes::Root().ChildCount(), 1);

    // The manager is forgotten at once, but its object lives until the next frame. In between,
    // `I()` already makes another one.
    Referee::Destroy(false);
    EXPECT_FALSE(Referee::Exist());
    EXPECT_TRUE(first);
    EXPECT_NE(&Referee::I(), first);
    Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(completed, 2);

    KeptManager::Create();
    // The end of the run also removes the manager that outlives scenes.
    Restart();
    EXPECT_FALSE(Referee::Exist());
    EXPECT_FALSE(KeptManager::Exist());
}

TEST_F(ManagerTest, AKeptOneOutlivesScenesAndTheirDuplicates) {
    Scenes::Register("Empty", [](Object&) {});
    Scenes::Register("Managed", [](Object& scene) {
        scene.AddChild("Kept").Add<KeptManager>();
        scene.AddChild("Local").Add<SceneManager>();
    });
    Scenes::Load("Managed");
    Frame();
    const Ref<KeptManager> kept = KeptManager::I();
    EXPECT_FALSE(kept->ExistedInInit);

    // The scene brings a second `Kept`. The older one wins, the newcomer is removed with an error,
    // and the older one is no longer found under the scene's root.
    Scenes::Load("Managed");
    Frame();
    EXPECT_EQ(Errors(), Lines{"Two singletons at a time!"});
    EXPECT_EQ(Scenes::Root().Find("Kept"), nullptr);
    EXPECT_EQ(SceneManager::I().Owner().Name, "Local");

    // Asking for another while one exists logs an error and leaves the first in place.
    KeptManager::Create();
    EXPECT_EQ(Errors().size(), 1u);
    Scenes::Load("Empty");
    Frame();
    EXPECT_EQ(&KeptManager::I(), kept);
    EXPECT_EQ(kept->Inits, 1);
    EXPECT_FALSE(SceneManager::Exist());
}

struct Ticker : WithTickingRoutine {
    std::vector<int> TickFrames;

    // Turns the time into a frame number at 60 frames a second.
    void TickRoutine() override { TickFrames.push_back(RoundToInt(Time::SinceSceneLoad() * 60)); }
};

using TickingTest = EngineTest;

TEST_F(TickingTest, TicksAfterTheDelayAtThePeriodThatItStartedWith) {
    auto& ticker = Object::Create("Ticker").Add<Ticker>();
    ticker.ToggleTickRoutine(true, 2);
    // The running routine keeps its period of one second; the new one counts from the next start.
    // Switching on twice is an error and does not restart the delay.
    ticker.TickDeltaTimeInSec = 0.1f;
    ticker.ToggleTickRoutine(true, 0);
    EXPECT_EQ(Errors().size(), 1u);
    Run(4);
    EXPECT_EQ(ticker.TickFrames, (std::vector{120, 180, 240}));

    ticker.TickFrames.clear();
    ticker.ToggleTickRoutine(false);
    ticker.ToggleTickRoutine(true, 0.5f);
    Run(0.7);
    Time::SetScale(0);
    Run(1);
    // Started at frame 240, the first tick comes 30 frames later and the others every 6. At a time
    // scale of 0 there are no more.
    EXPECT_EQ(ticker.TickFrames, (std::vector{270, 276, 282}));
}

TEST_F(TickingTest, StartsAgainAfterDeactivation) {
    auto& ticker = Object::Create("Ticker").Add<Ticker>();
    ticker.ToggleTickRoutine(true, 0.5f);
    // Deactivation ends the routine and activation does not bring it back, so the first second has
    // no tick. Started again at frame 60, it ticks at 90, and the next would be at 150, after the
    // end.
    ticker.Owner().SetActive(false).SetActive(true);
    Run(1);
    ticker.ToggleTickRoutine(true, 0.5f);
    Run(1);
    EXPECT_EQ(ticker.TickFrames, std::vector{90});
}

}  // namespace
}  // namespace NoxPlugin
