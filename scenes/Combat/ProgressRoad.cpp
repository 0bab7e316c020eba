/*
 * Builds the plate with the caption, the bar and the spinning wheel, and hands the bar and a
 * recipe for dots to UIProgressSlider. No dot is made here: the slider gets BuildDot as a
 * template.
 */
#include "scenes/Combat/ProgressRoad.h"

#include "game/Combat/UI/UIProgressDot.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

constexpr float Height = 170, Medal = 88;
/// A dot's right edge marks its step. It is narrower than its medal, so that the bar's end hides under that.
constexpr float DotWidth = 40;

// The root is only 40 wide while the medal is 88, so the medal sticks out by 24 on both sides. The
// shrinking circles leave an outline of 4 pixels and a golden rim of 5.
void BuildDot(Object& root) {
    auto& dot = root.Sized({DotWidth, Medal}).Add<UIProgressDot>();
    ui::Picture(root, "Outline", "ui/circle", {Medal, Medal}, theme::Ink);
    ui::Picture(root, "Rim", "ui/circle", {Medal - 8, Medal - 8}, theme::Gold);
    ui::Picture(root, "Face", "ui/circle", {Medal - 18, Medal - 18}, theme::Slate);
    dot.RectImage = ui::Picture(root, "Box", {}, {68, 68}).At(Anchor::Center, {0, 4}).Get<Image>();
    dot.CheckMark = ui::Picture(root, "Check", "icons/check", {56, 56}).At(Anchor::Center, {24, -24});
}

}  // namespace

UIProgressSlider& BuildProgressRoad(Object& parent, float width) {
    auto& road = ui::Picture(parent, "Road", "ui/card", {width, Height}, theme::Slate).Add<UIProgressSlider>();
    Object& plate = road.Owner();
    ui::Spin(ui::Picture(plate, "Wheel", "icons/roulette", {92, 92}).At(Anchor::TopLeft, {30, -18}), -40);
    ui::Label(plate, "Hint", theme::Caption.Sized(32).Tinted(theme::Gold), "SID_ROAD_HINT", {width - 110, 42})
        .At(Anchor::Top, {26, -32})
        .Require<Text>()
        .Wrap = false;
    // Moved 9 to the left, the bar leaves 24 pixels of plate before it and 42 after it. A medal
    // whose dot ends with the bar reaches 24 past it, which still leaves 18.
    road.RewardRoadSlider =
        ui::Bar(plate, "Bar", {width - 66, 36}, theme::Gold).At(Anchor::Center, {-9, -22}).Get<Slider>();
    road.ProgressDotTemplate = {"Dot", BuildDot};
    return road;
}

}  // namespace Korvex
