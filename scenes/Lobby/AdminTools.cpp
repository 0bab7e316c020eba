#include "scenes/Lobby/AdminTools.h"

#include "game/Lobby/UI/UIDebugButtons.h"
#include "scenes/Widgets.h"

namespace Korvex {

void BuildAdminTools(const LobbyFrame& lobby) {
    // Only designers see these, so they are not translated.
    Object& save = ui::Button(lobby.Hud, "SaveCar", theme::Primary, "Save", {190, 100}).At(Anchor::Top, {70, -60});
    Object& name = ui::Plate(save, "CarName", "ui/panel_paper", {360, 96}).At(Anchor::Left, {-190, 0});
    name.Add<Button>();  // keeps a click on the field from reaching the button above it

    auto& field = name.Add<TextField>();
    field.Label = ui::Label(name, "Label", theme::OnPaper, "").Stretch({24, 8, 24, 16}).Get<Text>();
    field.Placeholder = ui::Label(name, "Placeholder", theme::OnPaper.Tinted(theme::Ink.WithAlpha(0.4f)), "Car name");
    save.Add<UISaveCarToBPsConfigButton>().CarNameInputField = field;

    Object& reward = ui::IconButton(lobby.Hud, "DebugReward", theme::Quiet, "icons/gift").At(Anchor::Top, {260, -70});
    reward.Add<UILobbyDebugAddRewardButtom>().AddMe = {"LootBox", "LEGENDARY", 1};
}

}  // namespace Korvex
