/*
 * Builds what stays on screen during a fight: the timer at the top, the health bar switch and the
 * autopilot switch in the lower corners, and the leave button at the upper left. The first three
 * are plates made by Pill, each carrying a behaviour component that is given the labels and images
 * it has to change. All of them hang under one group inside the safe area, so they can be moved
 * aside together.
 */
#include "scenes/Combat/Hud.h"

#include "framework/Utils/TimerFormat.h"
#include "game/Combat/UI/UICombatLeaveButton.h"
#include "game/Combat/UI/UICombatTimerIndicator.h"
#include "game/Combat/UI/UIToggleCarsUIButton.h"
#include "game/Combat/UI/UITogglePlayerCarMoveButton.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

constexpr float Edge = 30;  // kept free around the screen
constexpr float PlateHeight = 116;

/// A dark plate with round ends, tucked into an edge or a corner.
Object& Pill(Object& hud, std::string name, float width, Vec2 corner) {
    Object& pill = ui::Picture(hud, std::move(name), "ui/pill", {width, PlateHeight});
    pill.Require<Image>().PictureScale = PlateHeight / 64;
    // Points from the anchor into the screen: (1, 1) for BottomLeft, (0, -1) for Top. A plate 320
    // wide at BottomLeft is thus centred at (190, 88), and the timer lies 88 below the top edge,
    // with no shift to the side.
    const Vec2 inward = (Anchor::Center - corner) * 2;
    return pill.At(corner, inward * Vec2{Edge + width / 2, Edge + PlateHeight / 2});
}

void BuildTimer(Object& hud) {
    Object& plate = Pill(hud, "Timer", 560, Anchor::Top);
    auto& timer = plate.Add<UICombatTimerIndicator>();
    timer.TickDeltaTimeInSec = 0.2f;  // a whole second would beat against the rounding, and skip numbers

    const auto entry = [&](std::string name, std::string_view icon, float x, float width, Color tint) {
        ui::Picture(plate, "Icon", icon, {80, 80}).At(Anchor::Left, {x, 0});
        Object& label = ui::Label(plate, std::move(name), theme::Heading.Sized(48).Tinted(tint), "", {width, 70});
        // The text begins 44 right of the icon's middle, 4 beyond its edge. The number thus spans
        // 116 to 316 on the plate, and the clock's icon begins at 332.
        label.At(Anchor::Left, {x + 44 + width / 2, 0}).Require<Text>().Wrap = false;
        return label.Get<Text>();
    };
    timer.CombatCountLabel = entry("Number", "icons/swords", 72, 200, Color::White);
    timer.CombatCountLabel->Value = "—";  // until it is known
    timer.TimerLabel = entry("Time", "icons/clock", 372, 110, theme::Gold);
    timer.TimerLabel->Value = TimerFormat::OneDigitTime(0);
}

void BuildHealthSwitch(Object& hud) {
    Object& plate = ui::Pressable(Pill(hud, "HealthBars", 320, Anchor::BottomLeft));
    const auto icon = [&](std::string name, std::string_view picture) {
        // Both icons take this same spot, so switching has to hide one as it shows the other.
        return ui::Picture(plate, std::move(name), picture, {96, 96}).At(Anchor::Left, {66, 2}).Get<Image>();
    };
    Object& track = ui::Picture(plate, "Track", "ui/toggle_track", {}, theme::Slate).At(Anchor::Right, {-108, 0});

    auto& toggle = plate.Add<UIToggleCarsUIButton>();
    toggle.OnIcon = icon("On", "icons/health_bars_on");
    toggle.OffIcon = icon("Off", "icons/health_bars_off");
    toggle.ToggleImage = ui::Picture(track, "Knob", "ui/toggle_knob").Get<Image>();
    toggle.EnableColor = theme::Green;
    toggle.DisableColor = theme::Mist;
}

void BuildAutopilot(Object& hud) {
    Object& plate = ui::Pressable(Pill(hud, "Autopilot", 480, Anchor::BottomRight));
    ui::Picture(plate, "Icon", "icons/steering", {84, 84}).At(Anchor::Left, {66, 0});
    Object& box = ui::Picture(plate, "Box", "ui/rounded", {68, 68}, theme::Paper).At(Anchor::Right, {-76, 0});

    auto& toggle = plate.Add<UITogglePlayerCarMoveButton>();
    // The tick is larger than its box, 92 against 68, and shifted, so it juts out by 20 on the
    // right but only 4 on the left.
    toggle.CheckMark = ui::Picture(box, "Check", "icons/check", {92, 92}).At(Anchor::Center, {8, 6});
    toggle.AutopilotLabel =
        ui::Label(plate, "Label", theme::Heading.Sized(44), "SID_AUTOPILOT").Stretch({120, 20, 124, 20}).Get<Text>();
    toggle.EnableColor = Color::White;
    toggle.DisableColor = theme::Mist.WithAlpha(0.7f);

    // Beside the switch, on the ground, where it hides nothing of the fight; it grows out of its tail.
    Object& tooltip = ui::Bubble(hud, "SteeringHint", "SID_STEERING_HINT", {720, 136}, Anchor::Right);
    // The autopilot plate's left edge is at -30 - 480 = -510, so the bubble's right end at -560
    // stays 50 clear of it, at the same height.
    tooltip.Pivoted(Anchor::Right).At(Anchor::BottomRight, {-560, Edge + PlateHeight / 2}).SetActive(false);
    // Leaves room for the swiping icon, which spans 22 to 118 and, moved by its 28, reaches 146.
    tooltip.Find("Label")->Stretch({150, 16, 30, 22});
    ui::Bob(ui::Picture(tooltip, "Icon", "icons/swipe", {96, 96}).At(Anchor::Left, {70, 2}), {28, 0});
    toggle.UITooltip = tooltip;
}

}  // namespace

void BuildHud(Object& canvas) {
    // BuildEndScreen finds this group by the name "Hud", so the two have to be renamed together.
    Object& hud = ui::SafeArea(ui::Group(canvas, "Hud"));
    BuildTimer(hud);
    BuildHealthSwitch(hud);
    BuildAutopilot(hud);
    ui::IconButton(hud, "Leave", theme::Danger, "icons/exit").At(Anchor::TopLeft, {96, -90}).Add<UICombatLeaveButton>();
}

}  // namespace Korvex
