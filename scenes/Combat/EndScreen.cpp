#include "scenes/Combat/EndScreen.h"

#include "scenes/Combat/CombatDialogs.h"
#include "scenes/Combat/ProgressRoad.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

/// Flies in from that far away when the screen opens.
void FlyIn(UICombatEnd& end, Object& piece, Vec2 offset) {
    auto& element = ui::Slides(piece, offset);
    element.Duration = 0.45f;
    element.Ease = Ease::OutBack;
    end.ShowHideEl.emplace_back(element);
}

void BuildResult(UICombatEnd& end) {
    const Vec2 emblemSize{756, 486};
    Object& result = ui::Box(end.Owner(), "Result", {860, 700}).At(Anchor::Center, {-440, 90});
    FlyIn(end, result, {-1300, 0});

    Object& victory = ui::Box(result, "Victory", emblemSize).At(Anchor::Center, {0, 90});
    ui::Picture(victory, "Glow", "ui/glow", {1100, 1100}, theme::Gold.WithAlpha(0.55f));
    ui::Rays(victory, 1250);
    ui::Picture(victory, "Emblem", "screens/victory", emblemSize);
    ui::Confetti(victory).At(Anchor::Center, {440, -120});
    ui::Pulse(victory, 0.05f, 1.4f);

    Object& defeat = ui::Box(result, "Defeat", emblemSize).At(Anchor::Center, {0, 90});
    ui::Picture(defeat, "Glow", "ui/glow", {1000, 1000}, theme::Red.WithAlpha(0.35f));
    ui::Picture(defeat, "Emblem", "screens/defeat", emblemSize);
    ui::Bob(defeat, {0, -12}, 2.4f);

    end.m_winLoseTitles = {victory, defeat};
    end.ResultLabel =
        ui::Label(result, "Label", theme::Huge.Sized(140), "", {840, 170}).At(Anchor::Bottom, {0, 90}).Get<Text>();
    end.ResultLabel->Wrap = false;
    end.WinTitleColor = theme::Gold;
    end.LoseTitleColor = theme::Red;
}

void BuildReward(UICombatEnd& end) {
    const Vec2 boxSize{380, 380};
    Object& reward = ui::Box(end.Owner(), "Reward", {760, 760}).At(Anchor::Center, {450, 90});
    FlyIn(end, reward, {1300, 0});

    Object& card = ui::Picture(reward, "Card", "ui/panel", {700, 540}).At(Anchor::Top, {0, -290});
    Object& stand = ui::Box(card, "LootBox", boxSize).At(Anchor::Center, {0, -10});
    ui::Picture(stand, "Glow", "ui/glow", {560, 500}, theme::Blue.WithAlpha(0.6f));
    ui::Picture(stand, "Floor", "ui/shadow", {460, 110}).At(Anchor::Bottom, {0, 36});
    end.LootBoxShadowImage = ui::Picture(stand, "Shadow", {}, boxSize, theme::Slate).Get<Image>();
    end.LootBoxFillImage = ui::Picture(stand, "Fill", {}, boxSize).Get<Image>();
    end.LootBoxFillImage->FillAmount = 0;
    ui::Ribbon(card, "SID_YOUR_REWARD", 560, "ui/ribbon_blue").At(Anchor::Top, {0, -22});

    Object& stamp = ui::Label(stand, "Wasted", theme::Huge.Tinted(theme::Red.WithAlpha(0)), "SID_WASTED", {600, 140});
    end.WastedLabel = stamp.At(Anchor::Center, {0, -30}).SetLocalRotation(12).SetActive(false).Get<Text>();

    end.PSlider = BuildProgressRoad(reward, 680);
    Object& road = end.PSlider->Owner().At(Anchor::Bottom, {0, 120});
    ui::Label(road, "Hint", theme::Caption.Tinted(theme::Mist), "SID_ROAD_HINT", {760, 50})
        .At(Anchor::Bottom, {0, -32});
}

}  // namespace

UICombatEnd& BuildEndScreen(Object& canvas) {
    Object& screen = ui::Group(canvas, "EndScreen").SetActive(false);
    auto& end = screen.Add<UICombatEnd>();
    end.FullSlotsPanelRef = OpenNowAddress;
    ui::Shade(screen, theme::Night.WithAlpha(0.92f));
    BuildResult(end);
    BuildReward(end);

    Object& ok = ui::Button(screen, "OK", theme::Primary, "SID_OK", {460, 150}).At(Anchor::Center, {0, -420});
    ui::Pops(ok, ui::Starts::Hidden).Ease = Ease::OutBack;
    end.OKButton = ok.Get<Button>();
    return end;
}

}  // namespace Korvex
