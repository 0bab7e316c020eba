/*
 * Assembles the combat scene: first the arena, then the match object with its mode, then the
 * canvas with its screens. The mode is the hub: it takes the start delay, camera and car container
 * from the finished arena, and the screens are hung on its UICombat as they are built. Registering
 * the templates is a separate step that builds nothing.
 */
#include "scenes/Combat/CombatScene.h"

#include "game/Combat/CarMoveInput.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Combat/CombatRouletteCTR.h"
#include "game/Combat/UI/UICombat.h"
#include "game/Data/Constants.h"
#include "game/General/KorvexRateUsController.h"
#include "scenes/Combat/Arena.h"
#include "scenes/Combat/CombatDialogs.h"
#include "scenes/Combat/EndScreen.h"
#include "scenes/Combat/Hud.h"
#include "scenes/Combat/Roulette.h"
#include "scenes/Common.h"
#include "scenes/Toast.h"
#include "scenes/Widgets.h"

namespace Korvex {

void BuildCombatScene(Object& scene) {
    const Arena arena = BuildArena(scene);
    BuildOwnLocale(scene);
    BuildSceneAudio(scene, "M_Combat");

    Object& match = scene.AddChild("CombatGameMode");
    auto& mode = match.Add<CombatGameMode>();
    mode.UserTestCarUID = "Lancer";
    mode.EnemyTestCarUID = Constants::Defaults::DefaultAICarUID;
    mode.StartDelaySec = arena.StartDelay;
    mode.Env = arena.Environment;
    mode.CCam = arena.Camera;
    mode.CarsContainer = arena.Cars;
    // The roulette's logic sits on the match object, while its screen is built on the canvas
    // further down.
    mode.RouletteCTR = match.Add<CombatRouletteCTR>();

    // From back to front. Toasts are added after all of these.
    Object& canvas = ui::Screen(scene);
    mode.UI = canvas.Add<UICombat>();
    mode.UI->InfoPanelRef = ToastAddress;

    Object& steering = ui::Group(canvas, "Steering");
    steering.Add<HitArea>();
    mode.CMove = steering.Add<CarMoveInput>();

    // This has to come before BuildEndScreen, which looks up the canvas's child "Hud" and
    // dereferences what it finds.
    BuildHud(canvas);
    mode.UI->CLeave = BuildLeavePanel(canvas);
    mode.UI->CEnd = BuildEndScreen(canvas);
    mode.UI->RRoulette = BuildRoulette(canvas);

    // Whatever the end screen brings up meanwhile waits under this question until it is answered.
    auto& rateUs = match.Add<KorvexRateUsController>();
    rateUs.RateUsPanelParent = ui::Group(canvas, "Popups");
    rateUs.UIInfoPanelRef = RateUsAddress;

    BuildLoadingOverlay(scene, ui::Starts::Shown);
}

void RegisterCombatAssets() {
    RegisterArenaAssets();
    RegisterCombatDialogs();
}

}  // namespace Korvex
