/*
 * Checks when tweens read their start, which of two wins, and when they count as completed. Each
 * test starts tweens on one target, advances time with Run or Frame, and reads the target's
 * transform. Counted adds a shared completion counter, so a test can tell a finished tween from
 * one that was killed or lost its target.
 */
#include "engine/Tween/Tween.h"

#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

class TweenTest : public EngineTest {
protected:
    Ref<Object> Target = Object::Create("target");
    int Completed = 0;

    Tween Counted(Tween tween) {
        return tween.OnComplete(this, [this] { ++Completed; });
    }
    float X() const { return Target->LocalPosition().x; }
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOut) {
    Counted(Tweens::MoveLocalX(*Target, 20, 1).Delay(1));
    Run(0.5);
    Target->SetLocalPosition({10, 0});
    Run(1);
    // Half of the move has passed. Easing out gives 1 - 0.5 * 0.5 = 0.75 of the way from 10 to 20;
    // a start read before the delay would be 0 and give 15.
    EXPECT_NEAR(X(), 17.5f, 0.01f);
    Run(0.5);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(Completed, 1);
}

TEST_F(TweenTest, TheLaterOfTwoWinsEvenIfItEndsFirst) {
    Counted(Tweens::MoveLocalX(*Target, 100, 2));
    Run(0.5);
    // Ends at 1 s, while the first tween runs on to 2 s. The first still completes but no longer
    // moves the target.
    Counted(Tweens::MoveLocalX(*Target, -5, 0.5f));
    Run(2);
    EXPECT_EQ(X(), -5);
    EXPECT_EQ(Completed, 2);
}

TEST_F(TweenTest, KillingOrLosingTheTargetDoesNotComplete) {
    Counted(Tweens::MoveLocalX(*Target, 10, 1).Eased(Ease::Linear));
    Run(0.5);
    Tweens::Kill(Target);
    Run(1);
    EXPECT_NEAR(X(), 5, 0.01f);

    Tweens::Scale(*Target, 2, 0.5f).OnComplete(this, [this] { Target->DestroyNow(); });
    // Both tweens last 0.5 s, so the target is destroyed in the very frame in which this one would
    // have finished.
    const Tween other = Counted(Tweens::MoveLocalX(*Target, 0, 0.5f));
    Run(1);
    EXPECT_FALSE(Target || other);
    EXPECT_EQ(Completed, 0);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Time::SetScale(0);
    Tweens::MoveLocalX(*Target, 10, 0.5f);
    Tweens::Scale(*Target, 2, 0.5f).Unscaled();
    Run(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Target->LocalScale().x, 2);
}

TEST_F(TweenTest, APunchSwingsBothWaysAndComesBack) {
    Tweens::PunchScale(*Target, 0.5f, 1, 4);
    float least = 1, most = 1;
    for (int i = 0; i < 60; ++i) {
        Frame();
        least = std::min(least, Target->LocalScale().x);
        most = std::max(most, Target->LocalScale().x);
    }
    EXPECT_NEAR(most, 1.5f, 0.01f);
    // The swing back is 0.375, three quarters of the first swing of 0.5.
    EXPECT_NEAR(least, 0.625f, 0.01f);
    EXPECT_EQ(Target->LocalScale().x, 1);
}

TEST_F(TweenTest, APathPassesThroughItsPoints) {
    Tweens::Path(*Target, {{0, 0}, {5, 5}, {10, 0}}, 1).Eased(Ease::Linear);
    Run(0.5);
    // The two legs are equally long, so linear easing is at the middle point after half the time.
    EXPECT_LT((Target->Position() - Vec2{5, 5}).Length(), 0.01f);
    Run(0.5);
    EXPECT_LT((Target->Position() - Vec2{10, 0}).Length(), 0.01f);
}

}  // namespace
