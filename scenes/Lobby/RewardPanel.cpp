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

/// Scales a grid of cards to the room between the title and the button: the fewer they are, the larger.
class FillsTheStage : public Component {
    static constexpr Vec2 Room{1760, 620};
    static constexpr float LargestScale = 1.9f;

    void OnLateUpdate() override {
        const auto& grid = Owner().Require<GridLayout>();
        const int cards = std::max(int(Owner().ChildCount()), 1);
        const int rows = (cards - 1) / grid.Columns + 1;
        const Vec2 cells{float(std::min(cards, grid.Columns)), float(rows)};
        const Vec2 size = (grid.CellSize + grid.Spacing) * cells - grid.Spacing;
        Owner().SetLocalScale(std::min({LargestScale, Room.x / size.x, Room.y / size.y}));
    }
};

Object& BuildCardTable(Object& parent) {
    Object& cards = ui::Box(parent, "Items", {1400, 600}).At(Anchor::Center, {0, -20});
    auto& grid = cards.Add<GridLayout>();
    grid.Columns = 5;
    grid.CellSize = ItemViewSize;
    grid.Spacing = {44, 40};
    cards.Add<FillsTheStage>();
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

    // Whole from the first frame, while the rest grows: the lobby beneath it need not be drawn.
    Object& backdrop = ui::Backdrop(root, "backdrops/reveal");
    Object& reveal = ui::Group(root, "Reveal");
    // So large that it stops the pointer while the rest is still growing.
    ui::Group(reveal, "Blocker").SetLocalScale(40).Add<HitArea>();
    ui::Rays(reveal, 1500, theme::Paper.WithAlpha(0.5f));

    panel.Fanfare = ui::Confetti(reveal).At(Anchor::Center, {0, -120});
    panel.Fanfare->Add<PlayAudio>().OnEnableSound = Constants::Sounds::LootboxOpen;

    ui::Ribbon(reveal, "SID_REWARD_TITLE", 820).At(Anchor::Center, {0, 420}).SetLocalScale(1.2f);
    panel.ItemsParent = BuildCardTable(reveal);
    panel.IViewTemplate = {"Card", BuildItemView};
    panel.PopSound = "Pop";
    panel.CloseButton = BuildOkButton(reveal);

    panel.ShowHide = ui::Pops(reveal, ui::Starts::Hidden);
    panel.ShowHide->Duration = 0.22f;
    ui::Curtains(backdrop, *panel.ShowHide);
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
