/*
 * Builds the reward wheel's screen and wires its pieces into UIRewardRoulette, which gets a
 * template for sectors instead of finished ones. Everything that turns is placed around an empty
 * hub, while the title and buttons belong to the screen itself. The shade is a sibling of the
 * screen, so it doesn't slide along.
 */
#include "scenes/Combat/Roulette.h"

#include "game/Combat/UI/UIRouletteButtons.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

/// It points straight up from the hub, and is turned into its place.
void BuildSector(Object& root) {
    // The rays and the box share this centre. The box ends at 425 - 100 = 325 above the hub and
    // the amount begins at 276 + 48 = 324, so the two just meet.
    constexpr Vec2 BoxPlace{0, 425};
    auto& sector = root.Sized({}).Add<UIRouletteSector>();
    sector.RaysVisual = ui::Rays(root, 340, Color::White).At(Anchor::Center, BoxPlace);
    sector.RewardImage = ui::Picture(root, "Box", {}, {200, 200}).At(Anchor::Center, BoxPlace).Get<Image>();
    sector.PartsAmountLabel =
        ui::Label(root, "Amount", theme::Heading.Sized(60), "", {138, 96}).At(Anchor::Center, {0, 276}).Get<Text>();
}

}  // namespace

UIRewardRoulette& BuildRoulette(Object& canvas) {
    // Whole from the first frame, while the rest slides in: the fight beneath it need not be drawn.
    Object& shade = ui::Shade(ui::Group(canvas, "RouletteShade"), theme::DarkSlate);
    Object& screen = ui::Group(canvas, "Roulette");
    auto& roulette = screen.Add<UIRewardRoulette>();
    roulette.PointerSpeed = 1.6f;
    roulette.RSectorTemplate = {"Sector", BuildSector};
    screen.Add<ClipArea>();

    // The hub has no size, so its children are placed from the wheel's axle. Its scale applies to
    // them too: a box 425 up ends at about 400 pixels on the screen.
    Object& hub = ui::Box(screen, "Hub", {}).At(Anchor::Center, {0, -170}).SetLocalScale(0.94f);
    ui::Rays(hub, 2800, theme::Purple.WithAlpha(0.4f));
    ui::Picture(hub, "Wheel", "screens/roulette_wheel").Pivoted({0.5f, 0.231f});
    roulette.PossibleRewardsParent = ui::Box(hub, "Sectors", {});
    // The pivot is the point it turns about: 0.175 of 280 is 49 pixels from its lower end, which
    // is also half its width.
    roulette.RoulettePointer =
        ui::Picture(hub, "Pointer", "screens/roulette_pointer", {98, 280}).Pivoted({0.5f, 0.175f}).Get<Image>();
    ui::Ribbon(screen, "SID_ROULETTE_TITLE", 860).At(Anchor::Center, {0, 450});

    Object& stop = ui::Button(screen, "Stop", theme::Advert, "SID_ROULETTE_STOP", {560, 170}, "icons/advert");
    stop.At(Anchor::Center, {0, -410}).Add<UIRouletteStopButton>();
    // Finds the button's own caption by name. Caption and price both start at 142, beside the
    // icon; of the 170 pixels of height the caption gets 84 and the price 46.
    stop.Find("Label")->Stretch({142, 12, 26, 74});
    ui::Label(stop, "Price", theme::Caption.Tinted(theme::Gold), "SID_FOR_AN_ADVERT").Stretch({142, 92, 26, 32});
    roulette.StopButton = stop.Get<Button>();

    Object& decline = ui::Button(screen, "NoThanks", theme::Quiet, "SID_LOSE_IT", {420, 120});
    decline.At(Anchor::Center, {620, -430}).Add<UIRouletteNoThanksButton>();
    roulette.LoseButton = decline.Get<Button>();

    // The slide must exist before the shade is tied to it below.
    roulette.ShowHideHere = ui::Slides(screen, {0, -1500}, ui::Starts::Hidden);
    roulette.ShowHideHere->Duration = 0.4f;
    ui::Curtains(shade, *roulette.ShowHideHere);
    return roulette;
}

}  // namespace Korvex
