/*
 * Checks layouts, sliders, text fitting, UTF-8 decoding and scrolling against numbers worked out
 * by hand. Most tests build widgets under Root, let a frame or some time pass and then compare
 * rectangles. Sizes are in design pixels and world rectangles in screen pixels; the two agree at
 * 1920 by 1080, but the scroll tests run at half that size, where one pixel of finger travel is
 * two pixels of content.
 */
#include "engine/UI/Layout.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Utf8.h"
#include "platform/Display.h"
#include "tests/engine/UITest.h"

using namespace Engine;

namespace {

using WidgetTest = UITest;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    // The casts let a test pass whole numbers, which would otherwise be a narrowing error inside
    // the braces.
    return (arg - Vec2{float(x), float(y)}).Length() < 0.01f;
}

TEST_F(WidgetTest, ACanvasCoversTheScreenAndIsNeverSmallerThanTheDesign) {
    const std::pair<Vec2Int, Vec2Int> cases[] = {
        {{1280, 720}, {1920, 1080}}, {{1024, 768}, {1920, 1440}}, {{1680, 720}, {2520, 1080}}};
    for (const auto& [screen, size] : cases) {
        UseScreen(screen.x, screen.y);
        EXPECT_THAT(Root->Size(), IsAt(size.x, size.y));
        EXPECT_THAT(Root->WorldRect().Min, IsAt(0, 0));
        EXPECT_THAT(Root->WorldRect().Max, IsAt(screen.x, screen.y));
    }
}

TEST_F(WidgetTest, NestedRowsFitTheirActiveChildrenInOneFrame) {
    auto& outer = Root->AddChild("outer").Pivoted({}).At(Anchor::BottomLeft).Sized({500, 100}).Add<RowLayout>();
    outer.Alignment = Anchor::TopLeft;
    outer.Spacing = {10, 0};
    auto& inner = outer.Owner().AddChild("inner").Sized({0, 50}).Add<RowLayout>();
    inner.FitWidth = true;
    inner.Padding = {.Left = 5, .Right = 15};
    Object& first = inner.Owner().AddChild("first").Pivoted(Anchor::TopRight).Sized({40, 20});
    inner.Owner().AddChild("hidden").Sized({99, 20}).SetActive(false);
    Object& last = outer.Owner().AddChild("last").Sized({30, 30});

    Frame();
    // The inner row is 50 high and hangs from the top at 100, so it starts at y = 50, and a child
    // 20 high is centred at 65. The pivot of the child makes no difference.
    EXPECT_THAT(first.WorldRect().Min, IsAt(5, 65));
    // The inner row fits to 5 + 40 + 15 = 60, without the hidden child, and the spacing adds 10.
    // This holds after one frame only if the inner width is settled before the outer row places
    // its children.
    EXPECT_THAT(last.WorldRect().Min, IsAt(70, 70));
}

TEST_F(WidgetTest, AGridGrowsDownwardAndAlignsAShortLastLine) {
    auto& grid = Root->AddChild("grid").Pivoted(Anchor::Top).At(Anchor::Top).Sized({400, 0}).Add<GridLayout>();
    grid.Columns = 2;
    grid.Spacing = {20, 10};
    grid.Padding.Top = 30;
    grid.FitHeight = true;
    for (int i = 0; i < 3; ++i) grid.Owner().AddChild("cell").Sized(grid.CellSize);

    Frame();
    // Two lines of 100 with 10 between them and 30 of padding on top make 240.
    EXPECT_THAT(grid.Owner().Size(), IsAt(400, 240));
    EXPECT_THAT(grid.Owner().Child(1).Position(), IsAt(1020, 1000));
    // The lone third cell is centred at 960 instead of staying in the first column.
    EXPECT_THAT(grid.Owner().Child(2).Position(), IsAt(960, 890));
}

TEST_F(WidgetTest, ASliderClampsAndHidesItsFillAtTheMinimum) {
    auto& slider = Root->AddChild("slider").Sized({200, 20}).Add<Slider>();
    slider.Fill = slider.Owner().AddChild("fill");
    slider.MinValue = 10;
    slider.MaxValue = 50;
    // The first pair fixes the element type for the bare braces after it. A value of 20 is a
    // quarter of the way from 10 to 50, so 50 of 200. NaN would pass through a plain clamp, so it
    // has a case of its own.
    for (const auto& [value, width] : {std::pair{20.f, 50.f}, {99, 200}, {0, 0}, {std::nanf(""), 0}}) {
        slider.SetValue(value);
        EXPECT_FLOAT_EQ(slider.Fill->Size().x, width);
        EXPECT_EQ(slider.Fill->Active(), width > 0);
    }
}

TEST_F(WidgetTest, TextWrapsBeforeItShrinksAndNeverBreaksAWord) {
    auto& text = Root->AddChild("text").Sized({200, 200}).Add<Text>("Собери свою машину");
    EXPECT_EQ(text.FittedSize(), 40);
    EXPECT_EQ(text.LineCount(), 3);

    text.Owner().Sized({200, 70});
    const float wrapped = text.FittedSize();
    EXPECT_LT(wrapped, 40);
    EXPECT_EQ(text.LineCount(), 2);

    text.Wrap = false;
    EXPECT_LT(text.FittedSize(), wrapped);
    EXPECT_EQ(text.LineCount(), 1);

    text.Wrap = true;
    text.Value = "WWWWWWWWWW\n";
    // Ten letters with no place to break have to shrink until they fit 200 together. The line
    // break at the end still opens a second line.
    EXPECT_NEAR(text.FittedSize() * 10 * Device->GetDisplay().Advance(U'W'), 200, 0.5);
    EXPECT_EQ(text.LineCount(), 2);
}

TEST(Utf8Test, EachByteOfABrokenSequenceIsOneInvalidCharacter) {
    for (const std::string broken :
         {"\x80", "\xd0", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
        // A sequence cut short after two bytes gives two invalid characters, and must not swallow
        // the first byte of the letter that follows.
        const std::u32string invalid(broken.size(), Utf8::Invalid);
        EXPECT_EQ(Utf8::Decode(fmt::format("{0}я{0}", broken)), std::u32string(invalid).append(U"я").append(invalid));
    }
}

/// At half scale: a view of 400 design pixels around (500, 270), with 1000 of them to scroll. Game time stands still.
class ScrollViewTest : public UITest {
protected:
    static constexpr Vec2 Middle{500, 270};
    Ref<ScrollView> View;

    ScrollViewTest() {
        // Restarts the engine and makes a new Root, so the view has to be built after it.
        UseScreen(960, 540);
        // With game time at zero, gliding and springing back have to run on unscaled time.
        Time::SetScale(0);
        View = Box(*Root, "view", Middle, {400, 400}).Add<ScrollView>();
        View->Content = View->Owner().AddChild("content").Pivoted(Anchor::Top).At(Anchor::Top).Sized({400, 1400});
    }

    float Offset() const { return View->Content->AnchoredPosition().y; }

    // Moves 50 screen pixels, so 100 of content, and leaves the finger down for the caller to
    // release.
    void Flick() {
        Press(Middle);
        for (int i = 1; i <= 5; ++i) MoveTo(Middle + Vec2{0, 10 * float(i)});
    }
};

TEST_F(ScrollViewTest, FollowsTheFingerAndGlidesOnlyWhenThrown) {
    Flick();
    // Holding still before letting go uses up the speed, so the content stays at 100.
    Run(0.5);
    Release();
    Run(1);
    EXPECT_NEAR(Offset(), 100, 0.1);

    Flick();
    Release();
    Run(0.2);
    const float caught = Offset();
    // The finger alone would bring it to 200; the rest is the glide, which the tap then stops at
    // once.
    EXPECT_GT(caught, 300);
    Tap(Middle);
    Run(1);
    EXPECT_EQ(Offset(), caught);
}

TEST_F(ScrollViewTest, SpringsBackFromBothEnds) {
    Press(Middle);
    MoveTo(Middle - Vec2{0, 100});
    // The finger pulls 200 content pixels past the end, but the view gives way by less.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Release();
    Run(1);
    EXPECT_EQ(Offset(), 0);

    // Starts at 850, so the finger brings it to 950 and the glide runs into the end at 1000.
    View->SetNormalizedPosition(0.85f);
    Flick();
    Release();
    Run(1.5);
    EXPECT_EQ(Offset(), 1000);

    // The content is now smaller than the view. With no range to scroll, both the offset and the
    // normalized position have to come out as 0.
    View->Content->Sized({400, 100});
    Run(1);
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(View->NormalizedPosition(), 0);
}

TEST_F(ScrollViewTest, TakesTheWheelAndForwardedDragsSideways) {
    View->Direction = ScrollView::Axis::Horizontal;
    View->Content->Pivoted(Anchor::Left).At(Anchor::Left).Sized({1400, 400});
    // The step of -20 counts as well: the drag runs from 100 to 0, which is 200 at half scale.
    // Leaving it out would give -160.
    View->OnBeginDrag({.Position = {80, 0}, .Delta = {-20, 0}});
    View->OnDrag({.Position = {0, 0}});
    View->OnEndDrag({});
    EXPECT_THAT(View->Content->AnchoredPosition(), IsAt(-200, 0));

    Device->Push({Platform::InputEvent::Kind::Wheel, Middle.x, Middle.y, -50});
    Run(1);
    EXPECT_THAT(View->Content->AnchoredPosition(), IsAt(-1000, 0));
}

}  // namespace
