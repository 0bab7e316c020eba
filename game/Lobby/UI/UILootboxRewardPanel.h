#pragma once

#include <deque>

#include "engine/UI/Button.h"
#include "framework/UI/UIShowHideElement.h"
#include "game/Lobby/UI/UIItemView.h"

namespace Korvex {

/// Reveals what the player has gained: the items pop in one after another, and then the button that closes it.
class UILootboxRewardPanel : public Component {
public:
    Ref<UIShowHideElement> ShowHide;  // below this object, which stays active
    Ref<Object> ItemsParent;          // lays out its children
    Ref<Button> CloseButton;
    Template IViewTemplate;  // of a `UIItemView`
    Ease Curve = Ease::OutBack;
    float DelayBetween = 0.5f, StartDelay = 0.5f, Duration = 0.5f;  // seconds of real time
    float CloseButtonPopSeconds = 0.4f;

    Ref<Object> Fanfare;  // activated afresh for each reveal; may be none
    std::string PopSound;

    /// A reward that comes while another is showing waits its turn.
    void Show(const std::vector<Item>& Reward);
    /// Ends the current reveal; the next that waits takes its place.
    void Hide();

private:
    void OnCreate() override;

    void OnOkClick() { Hide(); }
    void Reveal(const std::vector<Item>& Reward);
    void InitRewardViews(const std::vector<Item>& Reward);
    void PopUpNewItems();
    void ResetCloseButton();

    std::vector<Ref<UIItemView>> RewardViews;
    std::deque<std::vector<Item>> m_rewards;  // the first is showing
};

}  // namespace Korvex
