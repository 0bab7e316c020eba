/*
 * Checks small screen and camera helpers by the geometry, input and colours they produce. Tests
 * place a component on the stage or in the world, pass time or move the pointer, and read the
 * result from the object. View is the scene's first camera, which turns world positions into
 * screen positions for the drag and the background plane.
 */
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/SpriteRenderer.h"
#include "framework/UI/GeneralHelpers/CameraBGPlane.h"
#include "framework/UI/GeneralHelpers/CameraToggle.h"
#include "framework/UI/GeneralHelpers/DoubleClickListener.h"
#include "framework/UI/GeneralHelpers/DragRotateTag.h"
#include "framework/UI/GeneralHelpers/FPSDisplay.h"
#include "framework/UI/GeneralHelpers/FaceToCamera.h"
#include "framework/UI/GeneralHelpers/IgnoreCollisions2D.h"
#include "framework/UI/GeneralHelpers/RotateOnStart.h"
#include "framework/UI/GeneralHelpers/UISafeArea.h"
#include "tests/framework/UIKitTest.h"

namespace NoxPlugin {
namespace {

class ScreenHelpersTest : public UIKitTest {
protected:
    Camera& View = Object::Create("Camera").Add<Camera>();

    // Sim is static and would carry a simulated phone over into the next test.
    ~ScreenHelpersTest() override { UISafeArea::Sim = UISafeArea::SimDevice::None; }
};

TEST_F(ScreenHelpersTest, TheSafeAreaFollowsTheNotches) {
    const Object& both = Place<UISafeArea>().Owner();
    const Object& onlyY = Place<UISafeArea>([](UISafeArea& area) { area.ConformX = false; }).Owner();
    EXPECT_EQ(both.Size(), Stage->Size());

    UISafeArea::Sim = UISafeArea::SimDevice::iPhoneX;
    Frame();
    // The anchors are fractions of the simulated screen: 132 of 2436 pixels are left free on the
    // left and, as 132 + 2172 = 2304, another 132 on the right.
    EXPECT_FLOAT_EQ(both.AnchorMin().x, 132.f / 2436);
    EXPECT_FLOAT_EQ(both.AnchorMax().x, (132.f + 2172) / 2436);
    EXPECT_FLOAT_EQ(onlyY.AnchorMin().y, 63.f / 1125);
    EXPECT_EQ(onlyY.Size().x, Stage->Size().x);

    Object::Create("Bare").Add<UISafeArea>();
    EXPECT_EQ(Errors(), Lines{"Cannot apply safe area - no RectTransform found on Bare"});
}

TEST_F(ScreenHelpersTest, ADoubleClickTakesTwoQuickClicks) {
    int doubles = 0;
    Place<DoubleClickListener>().EventDoubleClick.Subscribe(this, [&] { ++doubles; });
    // The click after 0.7 s is too late to pair with the first, but starts a new pair that the
    // next one completes. A completed pair is used up: the click 0.1 s later counts as a first
    // click again, and only the one after it makes the second double.
    for (const auto& [pause, expected] : {std::pair{0., 0}, {0.7, 0}, {0.2, 1}, {0.1, 1}, {0.3, 2}}) {
        Run(pause);
        Tap(Middle);
        EXPECT_EQ(doubles, expected);
    }
}

TEST_F(ScreenHelpersTest, TheFrameRateIsShownInItsColour) {
    const Text& label = Place<FPSDisplay>([](FPSDisplay& d) { d.Owner().Add<Text>(); }).Owner().Require<Text>();
    Run(0.6);
    EXPECT_EQ(label.Value, "60 FPS");
    EXPECT_EQ(label.Tint, (Color{0, 1, 0, 1}));
    for (int i = 0; i < 25; ++i) {
        // Two extra sixtieths and the frame itself make 0.05 s, hence 20 FPS. The 25 rounds last
        // 1.25 s, enough for the label to leave the old reading behind.
        Device->Advance(2.0 / 60);
        Frame();
    }
    EXPECT_EQ(label.Value, "20 FPS");
    EXPECT_EQ(label.Tint, (Color{1, 235.f / 255, 4.f / 255, 1}));
}

TEST_F(ScreenHelpersTest, ThingsTurnAndABillboardDoesNot) {
    // Left at its defaults, the component has nothing to turn and disables itself.
    auto& still = Place<Rotate>();
    auto& turning = Place<Rotate>([](Rotate& r) {
        r.RotateSpeed = {0, 20, 90};
        r.ignoreTimescale = true;
        r.Owner().Add<RotateOnStart>().Angles = {0, 0, 30};
        r.Owner().AddChild("Sign").Add<FaceToCamera>();
    });
    Time::SetScale(0);
    Run(1);
    EXPECT_FALSE(still.Enabled());
    // 30 degrees from the start plus 90 in one second, although the game's time stands still. The
    // sign hangs on this object and still keeps facing the camera.
    EXPECT_NEAR(turning.Owner().Rotation(), 120, 0.01);
    EXPECT_NEAR(turning.Owner().Tilt().y, 20, 0.01);
    EXPECT_NEAR(turning.Owner().Child(0).Right().x, 1, 1e-4);
}

TEST_F(ScreenHelpersTest, AModelIsTappedOrSpunOnlyWhereItIs) {
    Object& model = Object::Create("Model");
    model.Add<SpriteRenderer>(Assets::GetSprite("ui/logo")).TiledSize = Vec2{1, 1};
    auto& viewer = Place<DragRotateTag>([&](DragRotateTag& tag) { tag.HeroVisual = model; });
    // The viewer covers the whole screen, so the tap in the corner does reach it and is refused
    // because the model is not there.
    viewer.Owner().Stretch();
    int taps = 0;
    viewer.OnPointerUpEvent = [&] { ++taps; };
    Tap(Corner);
    Tap(Middle);
    EXPECT_EQ(taps, 1);

    Press(Middle);
    MoveTo(View.WorldToScreen({-3, 0}));
    EXPECT_NEAR(model.Tilt().y, 10, 0.01);
    Release();
    // The model spins on after the release, from 10 to 100 degrees. A release that ends a drag is
    // not a tap, so the count stays at one.
    Run(3);
    EXPECT_NEAR(model.Tilt().y, 100, 0.1);
    EXPECT_EQ(taps, 1);
}

TEST_F(ScreenHelpersTest, TheMainCameraStaysAndGetsABackground) {
    // The spare gets its toggle first but is not the main camera, so it is the one switched off.
    Object& spare = Object::Create("Spare");
    spare.Add<Camera>();
    spare.Add<CameraToggle>();
    View.Owner().Add<CameraToggle>();
    View.Owner().Add<CameraBGPlane>();
    Frame();
    EXPECT_FALSE(spare.Active());
    EXPECT_TRUE(View.Owner().Active());
    const auto& mesh = View.Owner().Find("Gradient Plane")->Require<MeshRenderer>();
    // This vertex has to land on the corner of the screen, which shows that the plane reaches the
    // edge of the view.
    EXPECT_LT((View.WorldToScreen(mesh.Vertices.at(1).Position) - Screen::Size()).Length(), 0.01f);

    Place<CameraBGPlane>();
    EXPECT_EQ(Errors(), Lines{"[ERROR] CameraGradientBackground must be attached to the Camera!"});
}

TEST_F(ScreenHelpersTest, EveryListedPairIgnoresEachOther) {
    std::vector<Ref<Collider>> all(4);
    for (auto& ball : all) ball = Object::Create("Ball").Add<Collider>(Shape::Circle(1));
    // The empty entry must be passed over without cutting the list short, so all[2] behind it
    // still takes part.
    Place<IgnoreCollisions2D>([&](auto& ignore) { ignore.IgnoreUs = {all[0], all[1], nullptr, all[2]}; });
    for (int i = 0; i < 3; ++i) {
        // Covers the pairs 0-1, 1-2 and 2-0; the last is asked in reverse order, so the setting
        // has to hold both ways. The fourth ball was not listed and still collides with the other
        // three.
        EXPECT_TRUE(Physics::IgnoresCollision(*all[i], *all[(i + 1) % 3]));
        EXPECT_FALSE(Physics::IgnoresCollision(*all[i], *all[3]));
    }
}

}  // namespace
}  // namespace NoxPlugin
