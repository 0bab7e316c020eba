/*
 * Builds three windows that ask the player to choose: open a box now, rate the game, or leave the
 * fight. The first two are templates, built on a given root when their address is asked for, while
 * the leave panel is built straight into the canvas. Each builder lays out the pictures and fills
 * in the fields through which the panel class reaches them. Only the open-now window has its
 * clicks connected here; the other two panels are just handed their buttons.
 */
#include "scenes/Combat/CombatDialogs.h"

#include "framework/UI/Panels/UIRateUs.h"
#include "game/Combat/UI/UILootboxesFullPanel.h"
#include "scenes/Lobby/RewardPanel.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

/// One of the two buttons at the foot of a window; `side` is -1 for the left.
Object& Answer(Object& window, std::string name, theme::ButtonStyle style, std::string text, float side,
               std::string_view icon = {}) {
    // The pair's centres are 480 apart and each button is 440 wide, which leaves a gap of 40
    // between them.
    return ui::Button(window, std::move(name), style, std::move(text), {440, 140}, icon)
        .At(Anchor::Bottom, {side * 240, 130});
}

void BuildOpenNow(Object& root) {
    auto& panel = root.Add<UILootboxesFullPanel>();
    panel.RewardPanelRef = RewardPanelAddress;
    panel.NegativeButtonShowDealySec = 1;

    Object& window = ui::Dialog(panel, "SID_OPEN_NOW_TITLE", {1120, 860}, false);
    panel.InnerCGroup = nullptr;  // the advert may be chosen while the window still swings
    panel.DefaultBGTitle = window.Find("Title");
    panel.FullSlotsBGTitle = ui::Ribbon(window, "SID_SLOTS_FULL_TITLE", 820, "ui/ribbon_red").At(Anchor::Top, {0, -22});

    Object& stage = ui::Picture(window, "Stage", "ui/panel_inset", {960, 400}).At(Anchor::Top, {0, -310});
    // Rays and glow are larger than the stage, so they sit in a clipped group, 10 inside its
    // frame. The floor and the box are outside that group, and are drawn over it.
    Object& light = ui::Group(stage, "Light").Stretch(Margins::All(10));
    light.Add<ClipArea>();
    ui::Rays(light, 1100);
    ui::Picture(light, "Glow", "ui/glow", {600, 600}, theme::Gold.WithAlpha(0.7f));
    ui::Picture(stage, "Floor", "ui/shadow", {420, 90}).At(Anchor::Bottom, {0, 50});
    // Left without a picture: the panel gets the image as `LBImage`. The point given to `Bob`
    // repeats this position, so change both together.
    Object& box = ui::Picture(stage, "Box", {}, {350, 350}).At(Anchor::Center, {0, 14});
    ui::Bob(box, {0, 14}, 1.6f);
    panel.LBImage = box.Get<Image>();

    // The warning takes the place of the usual line, which comes and goes with its title.
    const Vec2 lineSize{960, 120};
    ui::Label(*panel.DefaultBGTitle, "Offer", theme::Body, "SID_OPEN_NOW_TEXT", lineSize).At(Anchor::Center, {0, -560});
    // Lies where the offer does: the ribbon hangs 22 below the top, and 560 more makes 582.
    panel.FullSlotsLabel =
        ui::Label(window, "Warning", theme::Body.Tinted(theme::Gold), "SID_SLOTS_FULL_TEXT", lineSize)
            .At(Anchor::Top, {0, -582});

    // Both decline buttons take the same place, one for each form of the window, and lead to the
    // same handler.
    panel.DefaultCancelButton = Answer(window, "Later", theme::Secondary, "SID_OPEN_LATER", -1);
    panel.FullSlotsCancelButton = Answer(window, "LoseIt", theme::Danger, "SID_LOSE_IT", -1);
    for (Object* decline : {panel.DefaultCancelButton, panel.FullSlotsCancelButton}) {
        decline->Require<Button>().Clicked.Subscribe(&panel, &UILootboxesFullPanel::OnLoseItClick);
    }
    panel.AdButton = Answer(window, "Advert", theme::Advert, "SID_OPEN_NOW_BUTTON", 1, "icons/advert").Get<Button>();
    panel.AdButton->Clicked.Subscribe(&panel, &UILootboxesFullPanel::OnAdClick);
}

void BuildRateUs(Object& root) {
    auto& panel = root.Add<UIRateUs>();
    panel.BackgroundAlpha = 0.94f;  // another pop-up may open beneath it
    Object& window = ui::Dialog(panel, "SID_RATE_US_TITLE", {1120, 680});

    // Five stars in an arc, smaller, lower and more tilted towards the ends. For star 2 the size
    // is 180 - 36 = 144, the place {330, -236} and the turn -18.
    for (int star = -2; star <= 2; ++star) {
        const float place = float(star), size = 180 - 18 * std::abs(place);
        Object& picture = ui::Picture(window, "Star", "icons/star", {size, size});
        picture.At(Anchor::Top, {165 * place, -200 - 9 * place * place}).SetLocalRotation(-9 * place);
        ui::Pulse(picture, 0.08f, 1.2f);
    }
    ui::Label(window, "Question", theme::Body, "SID_RATE_US_TEXT", {920, 130}).At(Anchor::Center, {0, -50});
    panel.NoButton = Answer(window, "No", theme::Secondary, "SID_RATE_US_NO", -1).Get<Button>();
    panel.YesButton = Answer(window, "Yes", theme::Primary, "SID_RATE_US_YES", 1).Get<Button>();
}

}  // namespace

void RegisterCombatDialogs() {
    Assets::Register(OpenNowAddress, BuildOpenNow);
    Assets::Register(RateUsAddress, BuildRateUs);
}

// Hidden twice over: the root is inactive, and the window inside it starts hidden for `ShowHide`.
// The shade is added before the window, so that it lies behind it.
UICombatLeavePanel& BuildLeavePanel(Object& canvas) {
    Object& root = ui::Group(canvas, "LeavePanel").SetActive(false);
    auto& panel = root.Add<UICombatLeavePanel>();
    panel.DarkOverlay = ui::Shade(root).Get<Image>();

    Object& window = ui::Plate(root, "Window", "ui/panel", {1120, 600});
    ui::Ribbon(window, "SID_LEAVE_TITLE", 820, "ui/ribbon_red").At(Anchor::Top, {0, -22});
    ui::Picture(window, "Icon", "icons/warning", {190, 190}).At(Anchor::Center, {-360, 50});
    ui::Label(window, "Question", theme::Body, "SID_LEAVE_TEXT", {680, 240}, Anchor::Left)
        .At(Anchor::Center, {120, 50});
    panel.ExitButton = Answer(window, "Exit", theme::Danger, "SID_LEAVE_EXIT", -1, "icons/exit").Get<Button>();
    panel.StayButton = Answer(window, "Stay", theme::Primary, "SID_LEAVE_STAY", 1, "icons/swords").Get<Button>();

    panel.ShowHide = ui::Pops(window, ui::Starts::Hidden);
    panel.ShowHide->Duration = 0.2f;
    return panel;
}

}  // namespace Korvex
