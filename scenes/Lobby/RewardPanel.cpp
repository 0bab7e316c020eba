#include "scenes/Lobby/RewardPanel.h"

#include "engine/UI/Layout.h"
#include "framework/General/Audio/PlayAudio.h"
#include "framework/UI/NeedClickButton.h"
#include "game/Data/Constants.h"
#include "game/Lobby/UI/UILootboxRewardPanel.h"
#include "scenes/ItemView.h"
#include "scenes/Motion.h"
#include "scenes/Widgets.h"

namespace Korvex {
namespace {

/// Has room for two lines of cards.
Object& BuildCardTable(Object& parent) {
    Object& cards = ui::Box(parent, "Items", {1400, 600}).At(Anchor::Center, {0, -4}).SetLocalScale(1.2f);
    auto& grid = cards.Add<GridLayout>();
    grid.Columns = 5;
    grid.CellSize = ItemViewSize;
    grid.Spacing = {56, 40};
    return cards;
}

Button& BuildOkButton(Object& parent) {
    Object& ok = ui::Button(parent, "OK", theme::Primary, "SID_COLLECT", {460, 140}).At(Anchor::Center, {0, -440});
    auto& attention = ok.Add<NeedClickButton>();
    attention.ButtonAnimator = ui::Pulse(ok);
    attention.ButtonAnimation = ok.Get<ButtonAnimation>();

    auto& button = ok.Require<Button>();
    button.Pressed.Subscribe(&attention, &NeedClickButton::OnButtonDown);
    button.Released.Subscribe(&attention, &NeedClickButton::OnButtonUp);
    return button;
}

void BuildPanel(Object& root) {
    auto& panel = root.Stretch().Add<UILootboxRewardPanel>();
    root.Add<Floating>();  // over the dialogs that are spawned later, too

    Object& reveal = ui::Group(root, "Reveal");
    // So large that it covers the screen while the rest is still growing.
    ui::Shade(reveal, theme::Night.WithAlpha(0.98f)).SetLocalScale(40);
    ui::Picture(reveal, "Glow", "ui/glow", {2600, 2600}, theme::Purple);
    ui::Rays(reveal, 2000, theme::Paper.WithAlpha(0.3f));
    ui::Picture(reveal, "Core", "ui/glow", {1000, 1000}, theme::Gold);

    panel.Fanfare = ui::Confetti(reveal).At(Anchor::Center, {0, -120});
    panel.Fanfare->Add<PlayAudio>().OnEnableSound = Constants::Sounds::LootboxOpen;

    ui::Ribbon(reveal, "SID_REWARD_TITLE", 820).At(Anchor::Center, {0, 420}).SetLocalScale(1.2f);
    panel.ItemsParent = BuildCardTable(reveal);
    panel.IViewTemplate = {"Card", BuildItemView};
    panel.PopSound = "Pop";
    panel.CloseButton = BuildOkButton(reveal);

    panel.ShowHide = ui::Pops(reveal, ui::Starts::Hidden);
    panel.ShowHide->Duration = 0.22f;
}

}  // namespace

void RegisterRewardPanel() {
    Assets::Register(RewardPanelAddress, BuildPanel);
}

void BuildRewardPanel(const LobbyFrame& lobby) {
    Object& root = lobby.Top.AddChild("RewardPanel");
    BuildPanel(root);
    lobby.UI.LBReward = root.Get<UILootboxRewardPanel>();
}

}  // namespace Korvex
