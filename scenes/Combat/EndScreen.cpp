/*
 * Builds the screen that closes a fight, with all its changeable pieces handed to one UICombatEnd.
 * The result and the reward are built by their own helpers and slide in from opposite sides
 * through FlyIn, while the OK button pops up in place. Everything hangs under a group that starts
 * inactive, and the canvas must already hold the HUD, which this screen displaces.
 */
#include "scenes/Combat/EndScreen.h"

#include "scenes/Combat/CombatDialogs.h"
#include "scenes/Combat/ProgressRoad.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

/// The reward and the button stand to one side and the result high up, so that the wreck stays in view.
constexpr float ColumnX = 610;

/// Flies in from that far away when the screen opens.
void FlyIn(UICombatEnd& end, Object& piece, Vec2 offset) {
    auto& element = ui::Slides(piece, offset);
    element.Duration = 0.45f;
    element.Ease = Ease::OutBack;
    // The end screen reaches the slide through this list; a piece left out of it has to be shown
    // some other way, as the OK button is.
    end.ShowHideEl.emplace_back(element);
}

void BuildResult(UICombatEnd& end) {
    const Vec2 emblemSize{590, 380};
    Object& result = ui::Box(end.Owner(), "Result", {860, 520}).At(Anchor::Center, {-340, 230});
    FlyIn(end, result, {-1300, 0});

    Object& victory = ui::Box(result, "Victory", emblemSize).At(Anchor::Center, {0, 70});
    ui::Rays(victory, 900, theme::Gold);
    ui::Picture(victory, "Emblem", "screens/victory", emblemSize);
    ui::Confetti(victory).At(Anchor::Center, {340, -300});
    ui::Pulse(victory, 0.05f, 1.4f);

    Object& defeat = ui::Box(result, "Defeat", emblemSize).At(Anchor::Center, {0, 70});
    ui::Picture(defeat, "Glow", "ui/glow", {760, 760}, theme::Night);
    ui::Picture(defeat, "Emblem", "screens/defeat", emblemSize);
    ui::Bob(defeat, {0, -12}, 2.4f);

    // Victory comes first, then defeat. Both stand on the same spot, so they would cover each
    // other if shown together.
    end.m_winLoseTitles = {victory, defeat};
    end.ResultLabel =
        ui::Label(result, "Label", theme::Huge.Sized(130), "", {840, 150}).At(Anchor::Bottom, {0, 66}).Get<Text>();
    end.ResultLabel->Wrap = false;
    end.WinTitleColor = theme::Gold;
    end.LoseTitleColor = Color::Hex(0xff6a5c);
}

void BuildReward(UICombatEnd& end) {
    const Vec2 boxSize{340, 340};
    Object& reward = ui::Box(end.Owner(), "Reward", {600, 690}).At(Anchor::Center, {ColumnX, 100});
    FlyIn(end, reward, {1300, 0});

    Object& card = ui::Picture(reward, "Card", "ui/panel", {600, 500}).At(Anchor::Top, {0, -250});
    Object& stand = ui::Box(card, "LootBox", boxSize).At(Anchor::Center, {0, -10});
    ui::Picture(stand, "Glow", "ui/glow", {500, 440}, theme::Blue.WithAlpha(0.6f));
    ui::Picture(stand, "Floor", "ui/shadow", {420, 100}).At(Anchor::Bottom, {0, 36});
    end.LootBoxShadowImage = ui::Picture(stand, "Shadow", {}, boxSize, theme::Slate).Get<Image>();
    end.LootBoxFillImage = ui::Picture(stand, "Fill", {}, boxSize).Get<Image>();
    // The fill lies exactly over its slate shadow, so at 0 only the shadow is seen, and at 0.25 a
    // quarter of the box is covered. Both pictures are still unset here.
    end.LootBoxFillImage->FillAmount = 0;
    ui::Ribbon(card, "SID_YOUR_REWARD", 540, "ui/ribbon_blue").At(Anchor::Top, {0, -22});

    // The stamp is hidden twice, by a tint with zero alpha and by being inactive, so both have to
    // change before it can be seen.
    Object& stamp = ui::Label(stand, "Wasted", theme::Huge.Tinted(theme::Red.WithAlpha(0)), "SID_WASTED", {520, 140});
    end.WastedLabel = stamp.At(Anchor::Center, {0, -30}).SetLocalRotation(12).SetActive(false).Get<Text>();

    end.PSlider = BuildProgressRoad(reward, 600);
    end.PSlider->Owner().At(Anchor::Bottom, {0, 85});
}

}  // namespace

UICombatEnd& BuildEndScreen(Object& canvas) {
    Object& screen = ui::Group(canvas, "EndScreen").SetActive(false);
    auto& end = screen.Add<UICombatEnd>();
    end.FullSlotsPanelRef = OpenNowAddress;
    ui::Shade(screen, theme::Night.WithAlpha(0.55f));
    ui::Displaces(screen, *canvas.Find("Hud"));
    BuildResult(end);
    BuildReward(end);

    // Centred under the reward: that box ends at 100 - 345 = -245 and the button begins at -360 +
    // 80 = -280, which leaves 35 between them.
    Object& ok = ui::Button(screen, "OK", theme::Primary, "SID_OK", {600, 160}).At(Anchor::Center, {ColumnX, -360});
    ui::Pops(ok, ui::Starts::Hidden).Ease = Ease::OutBack;
    end.OKButton = ok.Get<Button>();
    return end;
}

}  // namespace Korvex
