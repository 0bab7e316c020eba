/*
 * Assembles the first scene in order: the game root made from the configuration data, the title
 * screen, the publisher's objects and a loading overlay that starts hidden. The title screen gives
 * back only its progress slider, and that reference is what ties the loading game mode to the
 * picture.
 */
#include "scenes/Loading/LoadingScene.h"

#include "game/General/LoadingGameMode.h"
#include "scenes/Common.h"
#include "scenes/Loading/GameRoot.h"
#include "scenes/Publisher.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

/// It has no words: the language is not known yet.
Slider& BuildTitleScreen(Object& scene) {
    Object& canvas = ui::Screen(scene);
    ui::Backdrop(canvas, "backdrops/loading");
    ui::Bob(ui::Picture(canvas, "Logo", "ui/logo", {1100, 418}).At(Anchor::Center, {0, 170}), {0, 16}, 2.4f);

    Object& bar = ui::Bar(canvas, "Progress", {900, 56}, theme::Gold).At({0.5f, 0.14f});
    // A child of the bar's fill, anchored to its right end, so the wheel travels with that end.
    ui::Spin(ui::Picture(*bar.Find("Fill"), "Wheel", "parts/WHEEL_2.wheel", {130, 130}).At(Anchor::Right, {-20, 0}),
             -500);
    return bar.Require<Slider>();
}

}  // namespace

void BuildLoadingScene(Object& scene, const GameData& data) {
    BuildGameRoot(scene, data);
    scene.AddChild("LoadingGameMode").Add<LoadingGameMode>().LoadingSlider = BuildTitleScreen(scene);
    BuildPublisher(scene);
    BuildLoadingOverlay(scene, ui::Starts::Hidden);
}

}  // namespace Korvex
