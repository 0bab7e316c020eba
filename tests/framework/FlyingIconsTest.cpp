/*
 * Sends bunches of icons flying to a counter and checks how many there are, when each one moves
 * and when the bunch goes away. One kind of bunch makes its icons from a registered asset, the
 * other takes them from an object pool. Both are followed through a `Ref`, which turns false once
 * the bunch is destroyed.
 */
#include "framework/General/Item.h"
#include "framework/ObjectPool/GOPool.h"
#include "framework/UI/UIResVFX/UIResVFX.h"
#include "framework/UI/UIResVFX/UIResVFXBunch.h"
#include "framework/UI/UIResVFX/UIResVFXBunchAsync.h"
#include "tests/framework/UIKitTest.h"

namespace NoxPlugin {
namespace {

class FlyingIconsTest : public UIKitTest {
protected:
    Ref<Object> Counter = Stage->AddChild("Counter").At(Anchor::TopLeft, {200, -100});

    FlyingIconsTest() {
        Assets::RegisterSprite("Resource/RATING.png", "ui/logo");
        Assets::Register("Icon", [](Object& o) {
            o.Add<Image>();
            o.Add<UIResVFXAsync>();
        });
    }

    UIResVFXBunchAsync& Send(const Item* gained) {
        // The asset path is set while the bunch is being placed, so that it is there before `Init`
        // needs it.
        auto& bunch = Place<UIResVFXBunchAsync>([](auto& b) { b.ResVFXAsyncAssetPath = "Icon"; });
        bunch.Init(gained, "Resource/RATING.png", Counter, Middle, 1);
        Frame();
        return bunch;
    }
};

TEST_F(FlyingIconsTest, TheAmountGivesTheCount) {
    // Small amounts give one icon per unit, 30 gives only 12, and zero or less gives none.
    for (const auto& [amount, icons] : {std::pair{30, 12}, {3, 3}, {0, 0}, {-2, 0}}) {
        const Item gained{"Resource", "RATING", amount};
        EXPECT_EQ(Send(&gained).Owner().ChildCount(), icons) << amount;
    }
    EXPECT_EQ(Send(nullptr).Owner().ChildCount(), 10);
}

TEST_F(FlyingIconsTest, PooledIconsFlyInTurnAndTheLastRemovesTheBunch) {
    Object::Create("Camera").Add<Camera>();
    const auto icon = [](Object& o) {
        o.Add<PoolObject>();
        o.Add<Image>();
        o.Add<UIResVFX>();
    };
    // The pool holds exactly the three icons that an amount of 3 asks for.
    TheObjectPool::I().RuntimeAdd({"UIResVFX", icon}, 3, TheObjectPool::Pool::ResizePolicy::LIMIT);
    const Ref<UIResVFXBunch> bunch = Place<UIResVFXBunch>();
    const Item gained{"Resource", "RATING", 3};
    bunch->Init(&gained, Counter, {}, 1);
    const std::vector<Object*> icons = bunch->Owner().Children();

    Run(0.1);
    EXPECT_TRUE(icons.at(1)->Active());
    EXPECT_FALSE(icons.at(2)->Active());
    EXPECT_EQ(icons[0]->Require<Image>().Picture, Assets::GetSprite("ui/logo"));
    Run(0.25);
    EXPECT_FLOAT_EQ(icons[0]->LocalScale().x, 1.5f);
    // At 60 frames a second this is about 0.93 s into the flight: the first icon is almost there.
    // Three frames later it has landed and the counter swells, while the bunch waits for the other
    // icons.
    Frame(35);
    EXPECT_LT((icons[0]->Position() - Counter->Position()).Length(), 25);
    Frame(3);
    EXPECT_FALSE(icons[0]->Active());
    EXPECT_GT(Counter->LocalScale().x, 1);
    EXPECT_TRUE(bunch);

    Run(0.3);
    EXPECT_FALSE(bunch);
    EXPECT_EQ(TheObjectPool::I().FindPool("UIResVFX")->Count(), 3);
    EXPECT_FLOAT_EQ(Counter->LocalScale().x, 1);
}

TEST_F(FlyingIconsTest, TheBunchEndsAlsoWhenItsCounterIsGone) {
    const Ref<UIResVFXBunchAsync> bunch = Send(nullptr);
    Run(0.5);
    // The target vanishes in mid-flight. The icons can no longer reach it, yet the bunch must not
    // stay behind.
    Counter->Destroy();
    Run(1.3);
    EXPECT_FALSE(bunch);
}

}  // namespace
}  // namespace NoxPlugin
