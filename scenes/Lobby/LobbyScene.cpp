/*
 * Registers the lobby scene and, when it is loaded, puts it together from the features' own
 * builders. BuildLobby makes the game mode and its UI first, then the builder, then the LobbyFrame
 * that the other features build into. Each feature fills in its own fields of the mode or the UI,
 * so a builder that reads such a field has to run after the one that sets it.
 */
#include "scenes/Lobby/LobbyScene.h"

#include "framework/ObjectPool/TheObjectPool.h"
#include "game/Constructor/Constructor.h"
#include "game/Constructor/UI/UIConstructor.h"
#include "game/Data/Constants.h"
#include "game/Lobby/UI/UIPlayButton.h"
#include "game/Lobby/UI/UISparePartInfoPanels.h"
#include "scenes/Combat/ProgressRoad.h"
#include "scenes/Common.h"
#include "scenes/Lobby/AchievementsScreen.h"
#include "scenes/Lobby/AdminTools.h"
#include "scenes/Lobby/BoxRow.h"
#include "scenes/Lobby/Builder.h"
#include "scenes/Lobby/Dialogs.h"
#include "scenes/Lobby/ForgeScreen.h"
#include "scenes/Lobby/PartOffer.h"
#include "scenes/Lobby/RatingFlyIn.h"
#include "scenes/Lobby/RewardPanel.h"
#include "scenes/Lobby/TrophyRoadScreen.h"
#include "scenes/Lobby/Tutorial.h"
#include "scenes/Toast.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

void BuildGarage(LobbyGameMode& mode, Object& canvas) {
    UIConstructor& screen = BuildBuilder(canvas);
    mode.UI->UIConstr = screen;
    screen.InfoPanels = ui::Group(canvas, "PartPopups").Add<UISparePartInfoPanels>();
    screen.InfoPanels->InfoPanelRef = PartPopupAddress;

    auto& model = mode.Owner().AddChild("Constructor").Add<Constructor>();
    model.ConstructionGridSize = {FCar::Columns, FCar::Rows};
    model.UIConstr = screen;
}

void BuildPlayCorner(const LobbyFrame& lobby) {
    // Leaves a margin of 24 at the right and below: 264 - 480 / 2 and 208 - 368 / 2.
    Object& corner = ui::Box(lobby.Hud, "PlayCorner", {480, 368}).At(Anchor::BottomRight, {-264, 208});
    lobby.HideInBuilder(corner, {700, 0});
    ui::Button(corner, "Play", theme::Primary, "SID_PLAY", {480, 190}, "icons/swords")
        .At(Anchor::Bottom, {0, 95})
        .Add<UIPlayButton>();
    lobby.UI.ProgressSlider = BuildProgressRoad(corner, 480);
    lobby.UI.ProgressSlider->Owner().At(Anchor::Top, {0, -85});
}

void BuildLobby(Object& scene, const SceneOptions& options) {
    scene.AddChild("Camera").Add<Camera>();
    AddBuilderPools(scene.AddChild("Pools").Add<TheObjectPool>());
    BuildOwnLocale(scene);
    BuildSceneAudio(scene, "M_Lobby");

    auto& mode = scene.AddChild("LobbyGameMode").Add<LobbyGameMode>();
    mode.bAdminConstructorMode = options.AdminBuilder;

    Object& canvas = ui::Screen(scene);
    // Has to be set before BuildGarage, which writes through it, and before the frame, which
    // dereferences it.
    mode.UI = canvas.Add<UILobby>();
    mode.UI->InfoPanelRef = ToastAddress;
    mode.UI->SureClearPanelRef = SureClearAddress;
    ui::Backdrop(canvas, "backdrops/workshop");
    BuildGarage(mode, canvas);

    // A braced list is evaluated from left to right, so the layers are created, and stacked, in
    // the order of the fields.
    const LobbyFrame lobby{mode, *mode.UI, ui::SafeArea(canvas), ui::Group(canvas, "Screens"),
                           ui::Group(canvas, "Top")};
    BuildPlayCorner(lobby);
    BuildBoxRow(lobby);
    BuildPartOffer(lobby);
    BuildAchievements(lobby);
    BuildRewardPanel(lobby);
    BuildRatingFlyIn(lobby);

    BuildSettings(lobby);
    BuildTrophyRoad(lobby);
    BuildForge(lobby);

    BuildAdminTools(lobby);
    // Looks up the builder and the "Play" button by name, so it follows BuildGarage and
    // BuildPlayCorner.
    BuildTutorial(lobby);
    BuildLoadingOverlay(scene, ui::Starts::Shown);
}

}  // namespace

void RegisterLobby(const SceneOptions& options) {
    RegisterLobbyDialogs();
    // The options are captured by value, because the scene is built after this function has
    // returned.
    Scenes::Register(Constants::Scenes::LOBBY, [options](Object& scene) { BuildLobby(scene, options); });
}

}  // namespace Korvex
