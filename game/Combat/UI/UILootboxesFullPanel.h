#pragma once

#include "engine/Core/Callback.h"
#include "framework/General/FLootBox.h"
#include "framework/UI/Panels/PopupPanel.h"
#include "game/Prelude.h"

namespace Korvex {

/// Offers to open the box of a match at once, for an advert, and warns when no slot is free to keep it in.
class UILootboxesFullPanel : public PopupPanel {
public:
    using Callback = Engine::Callback<bool>;  // whether the box was opened

    Ref<Object> FullSlotsBGTitle, DefaultBGTitle, FullSlotsLabel;
    Ref<Object> FullSlotsCancelButton, DefaultCancelButton;
    Ref<Image> LBImage;
    Ref<Button> AdButton;
    std::string RewardPanelRef;  // the address of a `UILootboxRewardPanel`
    float NegativeButtonShowDealySec = 2;
    float CancelGrowSeconds = 0.25f;

    /// An advert that fails closes the pop-up without a call back.
    void ShowPanel(const Sprite* lbSprite, bool bHasSlotsAvailable, std::string boxUID, Callback onClosedPanelAction);

    // The template binds these to its buttons.
    void OnAdClick();
    void OnLoseItClick();

private:
    void NegativeButtonsRoutine(bool bHasSlotsAvailable);
    void OnFinishAds(bool bSuccess);
    void OnSuccess();
    void OnBoxOpened(const FLootBox& box, int amount, const std::optional<std::vector<Item>>& reward);
    Routine CloseOnceOpen();

    std::string Box;
    Callback OnClosedPanel;
    bool m_answered = false;  // it has been declined, or its advert is showing or over
};

}  // namespace Korvex
