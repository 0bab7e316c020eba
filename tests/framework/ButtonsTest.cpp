/*
 * Checks that buttons count clicks once and that their press animation ends in the right state.
 * Some gestures go through the real pointer and others call the handlers directly, which lets a
 * test set the drag flag or time the release. Scales are compared after set times, so changing the
 * length of an animation means changing the waits here.
 */
#include "framework/UI/NeedClickButton.h"
#include "framework/UI/UIButtonClick.h"
#include "tests/framework/UIKitTest.h"

namespace NoxPlugin {
namespace {

using ButtonsTest = UIKitTest;

TEST_F(ButtonsTest, AClickIsHeardOnceHoweverOftenTheButtonWasSwitched) {
    struct Counter : UIButtonClick {
        int Clicks = 0;
        void OnButtonClick() override { ++Clicks; }
    };
    auto& counter = Place<Counter>([](Counter& c) { c.Owner().Add<Button>(); });
    // Switching off and on must not leave two subscriptions, which would count the tap twice.
    counter.Owner().SetActive(false).SetActive(true);
    Tap(Middle);
    counter.SetEnabled(false);
    Tap(Middle);
    EXPECT_EQ(counter.Clicks, 1);
}

TEST_F(ButtonsTest, SqueezesAndSpringsBackWhilePaused) {
    auto& animation = Place<ButtonAnimation>([](auto& a) { a.Owner().SetLocalScale(2); });
    // Divided by the starting scale of 2, so the numbers below show that the animation works
    // relative to the button's own scale.
    const auto scale = [&] { return animation.Owner().LocalScale().x / 2; };
    Time::SetScale(0);
    Press(Middle);
    Run(0.2);
    EXPECT_FLOAT_EQ(scale(), 0.95f);
    Release();
    Frame(10);
    // The spring goes past its rest size to 1.03 before it settles at 1.
    EXPECT_FLOAT_EQ(scale(), 1.03f);
    Frame(8);
    EXPECT_FLOAT_EQ(scale(), 1);

    // With this off, the release doesn't bring the button back up.
    animation.isScaleUp = false;
    Press(Middle);
    Run(0.2);
    Release();
    Run(0.5);
    EXPECT_FLOAT_EQ(scale(), 0.95f);
}

TEST_F(ButtonsTest, LeavingEndsThePressUnlessItIsADrag) {
    auto& animation = Place<ButtonAnimation>();
    Press(Middle);
    Run(0.2);
    // Called directly to pass the flag: an exit during a drag keeps the button pressed in.
    animation.OnPointerExit({.Dragging = true});
    Run(0.2);
    EXPECT_FLOAT_EQ(animation.Owner().LocalScale().x, 0.95f);

    MoveTo(Corner);
    Run(0.1);
    EXPECT_FLOAT_EQ(animation.Owner().LocalScale().x, 1);
    Release();
    // The press already ended on leaving, so the release must not start another tween.
    EXPECT_FALSE(animation.IsTweeningInProgress());
}

TEST_F(ButtonsTest, TheAttentionAnimationWaitsForTheSpring) {
    auto& need = Place<NeedClickButton>([](NeedClickButton& n) {
        n.ButtonAnimator = n.Owner().Add<Animator>();
        n.ButtonAnimation = n.Owner().Add<ButtonAnimation>();
    });
    need.OnButtonDown({});
    need.OnButtonUp({});
    Run(0.25);
    // Down switched the animator off, and it has to stay off while the spring still moves the same
    // button.
    EXPECT_FALSE(need.ButtonAnimator->Enabled());
    Run(0.1);
    EXPECT_TRUE(need.ButtonAnimator->Enabled());

    need.OnButtonUp({});
    // Comes while the release above is still waiting to switch the animator on. Neither that wait
    // nor a later release may bring it back.
    need.TurnOffForever();
    need.OnButtonUp({});
    Run(0.5);
    EXPECT_FALSE(need.ButtonAnimator->Enabled());
}

}  // namespace
}  // namespace NoxPlugin
