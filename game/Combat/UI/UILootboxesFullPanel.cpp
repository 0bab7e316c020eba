/*
 * Offers a box for an advert and reports the answer through one callback. ShowPanel picks the
 * texts and the cancel button by whether a slot is free. A watched advert opens the box, clears
 * the match's reward and reports true; declining reports false. Each answer ends in CloseOnceOpen,
 * and m_answered keeps a second one from getting through.
 */
#include "game/Combat/UI/UILootboxesFullPanel.h"

#include "game/Combat/CombatGameMode.h"
#include "game/Combat/UI/UICombat.h"
#include "game/General/CGame.h"
#include "game/Lobby/UI/UILootboxRewardPanel.h"

namespace Korvex {

void UILootboxesFullPanel::ShowPanel(const Sprite* lbSprite, bool bHasSlotsAvailable, std::string boxUID,
                                     Callback onClosedPanelAction) {
    FullSlotsBGTitle->SetActive(!bHasSlotsAvailable);
    FullSlotsLabel->SetActive(!bHasSlotsAvailable);
    DefaultBGTitle->SetActive(bHasSlotsAvailable);
    NegativeButtonsRoutine(bHasSlotsAvailable);
    Show();
    LBImage->Picture = lbSprite;
    Box = std::move(boxUID);
    OnClosedPanel = std::move(onClosedPanelAction);
}

void UILootboxesFullPanel::NegativeButtonsRoutine(bool bHasSlotsAvailable) {
    // Both buttons shrink to nothing but only one is active, so the other can't be clicked when
    // the first grows.
    DefaultCancelButton->SetLocalScale(0).SetActive(bHasSlotsAvailable);
    FullSlotsCancelButton->SetLocalScale(0).SetActive(!bHasSlotsAvailable);
    Object& shown = bHasSlotsAvailable ? *DefaultCancelButton : *FullSlotsCancelButton;
    // With the default times the way out starts to grow after 2 seconds and is full size at 2.25.
    Tweens::Scale(shown, 1, CancelGrowSeconds).Delay(NegativeButtonShowDealySec);
}

void UILootboxesFullPanel::OnAdClick() {
    if (m_answered) return;
    // Stays false when no advert could be shown, so the player can try again or decline.
    m_answered = CombatGameMode::I().UI->OfferAdvert(
        Owner(), [this](bool bSuccess) { OnFinishAds(bSuccess); }, Constants::AdPlacement::COMBAT_LOOTBOX);
    AdButton->Interactable = !m_answered;
}

void UILootboxesFullPanel::OnLoseItClick() {
    // Marks the offer as answered and tests the old value in one step: a second click, or one
    // during an advert, ends here.
    if (std::exchange(m_answered, true)) return;
    if (OnClosedPanel) OnClosedPanel(false);
    Start(CloseOnceOpen());
}

void UILootboxesFullPanel::OnFinishAds(bool bSuccess) {
    if (bSuccess) OnSuccess();
    Start(CloseOnceOpen());
}

// A panel that is still opening would ignore `Close`, and an advert can fail sooner than that.
Routine UILootboxesFullPanel::CloseOnceOpen() {
    co_await Until([this] { return !IsShowing(); });
    Close();
}

void UILootboxesFullPanel::OnSuccess() {
    if (CGame::Exist()) {
        LootBoxController& boxes = *CGame::I().LBCtr;
        if (const FLootBox* box = boxes.Data->GetBox(Box)) {
            // Subscribed before OpenBox, or a reward announced during that call would be missed.
            boxes.EventOnLootBoxOpenReward.Subscribe(this, &UILootboxesFullPanel::OnBoxOpened);
            boxes.OpenBox(*box, 1);
        }
    }
    CombatGameMode::I().SetLootBoxReward(std::nullopt);
    if (OnClosedPanel) OnClosedPanel(true);
}

void UILootboxesFullPanel::OnBoxOpened(const FLootBox&, int, const std::optional<std::vector<Item>>& reward) {
    // Ends the subscription even when there is no reward, so that a later opening of some other
    // box doesn't bring up a panel from here.
    CGame::I().LBCtr->EventOnLootBoxOpenReward.Unsubscribe(this);
    if (!reward) return;
    // Placed under this panel's parent, because a child would go away with this panel as it
    // closes. The items are copied, since the reference may not last until the new panel is ready.
    SpawnPanel<UILootboxRewardPanel>(*this, RewardPanelRef, Owner().Parent(),
                                     [items = *reward](UILootboxRewardPanel& panel) { panel.Show(items); });
}

}  // namespace Korvex
