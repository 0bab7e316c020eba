#include "scenes/Combat/ProgressRoad.h"

#include "game/Combat/UI/UIProgressDot.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

constexpr float Height = 110, Medal = 88;
/// A dot's right edge marks its step. It is narrower than its medal, so that the bar's end hides under that.
constexpr float DotWidth = 40;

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
    constexpr float Overhang = (Height - DotWidth) / 2;  // of the last, larger medal
    auto& road = ui::Box(parent, "Road", {width, Height}).Add<UIProgressSlider>();
    road.RewardRoadSlider = ui::Bar(road.Owner(), "Bar", {width - Overhang, 36}, theme::Gold)
                                .At(Anchor::Center, {-Overhang / 2, 0})
                                .Get<Slider>();
    road.ProgressDotTemplate = {"Dot", BuildDot};
    return road;
}

}  // namespace Korvex
