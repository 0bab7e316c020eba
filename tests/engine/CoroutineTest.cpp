/*
 * Checks when routines, tasks, delayed calls and asset loads run, and what ends them. The helpers
 * count in `Steps`: ones for their own progress, and hundreds for something that ran after or
 * beside it, so one number tells which parts ran.
 */
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

class CoroutineTest : public EngineTest {
protected:
    Ref<Component> Host = Object::Create("host").Add<Component>();
    int Steps = 0;
    RoutineHandle Handle;

    template <class Kind>
    Kind CountSeconds() {
        while (true) {
            ++Steps;
            co_await Seconds(1);
        }
    }

    // The deed ends the routine from inside its own body, which still runs on to the next
    // `co_await`. So `Steps` does grow by one, but the line after that wait must not be reached.
    Routine Do(std::function<void()> deed) {
        co_await NextFrame();
        deed();
        ++Steps;
        co_await NextFrame();
        ADD_FAILURE() << "ran on after its end";
    }

    Task WaitFor(Routine inner) {
        co_await inner;
        Steps += 100;
    }

    Routine WaitOnce(Wait wait) {
        co_await wait;
        ++Steps;
    }

    Task LoadMany(int count) {
        for (int i = 0; i < count; ++i) {
            if (const Ref<Object> made = co_await Assets::Instantiate("Things/Box.template")) ++Steps;
        }
    }
};

TEST_F(CoroutineTest, DeactivationStopsARoutineButNotATaskOrADelayedCall) {
    const RoutineHandle routine = Host->Start(CountSeconds<Routine>()), task = Host->Start(CountSeconds<Task>());
    Host->CallAfter(1.5, [&] { Steps += 100; });
    // Both counters run to their first wait inside `Start`.
    EXPECT_EQ(Steps, 2);

    Host->Owner().SetActive(false);
    Run(2);
    // The task counts at one second and at two, and the delayed call adds 100: 2 + 2 + 100. The
    // routine adds nothing.
    EXPECT_EQ(Steps, 104);
    EXPECT_FALSE(routine);
    // On an inactive host a routine doesn't start: the handle is empty and an error line is
    // written.
    EXPECT_FALSE(Host->Start(CountSeconds<Routine>()));
    EXPECT_EQ(Errors().size(), 1u);

    Host->Owner().Destroy();
    Run(2);
    EXPECT_EQ(Steps, 104);
    EXPECT_FALSE(task);
}

TEST_F(CoroutineTest, ARoutineMayEndItselfInAnyWay) {
    const std::function<void()> deeds[] = {[&] { Handle.Stop(); }, [&] { Host->StopRoutines(); },
                                           [&] { Host->Owner().Destroy(); }, [&] { Host->Owner().DestroyNow(); }};
    for (const auto& deed : deeds) {
        Steps = 0;
        Host = Object::Create("host").Add<Component>();
        Handle = Host->Start(WaitFor(Do(deed)));
        Frame(3);
        // The 1 comes from the deed's routine; the 100 of the waiting task would show that it went
        // on after the end.
        EXPECT_EQ(Steps, 1);
        EXPECT_FALSE(Handle);
    }
}

TEST_F(CoroutineTest, EachWaitEndsInItsFrame) {
    Time::SetScale(0.5f);
    int frames = 0;
    // Frames at 60 a second. At half speed a scaled second takes 120 of them and an unscaled one
    // 60; a condition that already holds takes none.
    const std::pair<Wait, int> cases[] = {{Seconds(0), 1},
                                          {Seconds(1), 120},
                                          {UnscaledSeconds(1), 60},
                                          {NextFrame(), 1},
                                          {EndOfFrame(), 1},
                                          {Until([&] { return frames == 7; }), 7},
                                          {Until([] { return true; }), 0}};
    for (const auto& [wait, expected] : cases) {
        Steps = frames = 0;
        Host->Start(WaitFor(WaitOnce(wait)));
        while (Steps == 0 && ++frames < 200) Frame();
        EXPECT_EQ(frames, expected);
        // The loop stops at the first step, so 101 also shows that the outer task goes on in the
        // same frame as the routine it waits for.
        EXPECT_EQ(Steps, 101);
    }
}

TEST_F(CoroutineTest, LoadsOneAfterAnotherCompleteInOneFrameButNeverInTheCall) {
    Assets::Register("Things/Box.template", [](Object&) {});
    Host->Start(LoadMany(96));
    // Nothing has loaded within the call, and then one frame is enough for all 96 in a row.
    EXPECT_EQ(Steps, 0);
    Frame();
    EXPECT_EQ(Steps, 96);
    EXPECT_TRUE(Scenes::Root().Find("Box"));
}

TEST_F(CoroutineTest, ALoadFailsWithoutItsAddressOrParentAndIsSilentWithoutItsOwner) {
    Assets::Register("Box", [](Object&) {});
    Assets::RegisterSprite("Panel", "ui/panel");
    const auto never = [](auto&) { ADD_FAILURE(); };
    // The sprite's address is "Panel"; "ui/panel" is only its picture, so this load finds nothing.
    const auto unknown = Assets::LoadSprite("ui/panel").Then(this, never);
    const auto orphan = Assets::Instantiate("Box", &Host->Owner()).Then(this, never);
    const auto unheard = Assets::LoadSprite("Panel").Then(Host, never);
    // Takes away the parent of `orphan` and the owner of `unheard` before either is done. The
    // first fails; the second still loads, but its callback is not called.
    Host->Owner().DestroyNow();
    Frame();

    EXPECT_TRUE(unknown.Done() && !unknown.Result());
    EXPECT_TRUE(orphan.Done() && !orphan.Result());
    ASSERT_TRUE(unheard.Result());
    EXPECT_TRUE(unheard.Result()->Border);
}

}  // namespace
