/*
 * Plays queued rewards one at a time. `Show` appends to `m_rewards` and reveals at once only if
 * nothing else is showing; `Hide` clears the views, drops the front reward and reveals the next,
 * or hides the panel. The front entry therefore has to stay in the queue for as long as it is on
 * screen.
 */
#include "game/Lobby/UI/UILootboxRewardPanel.h"

#include "framework/General/Audio/Audio.h"
#include "framework/UI/NeedClickButton.h"
#include "framework/Utils/ExtensionMethods.h"

namespace Korvex {
namespace {

// Caps the wait for the close button in units of `DelayBetween`: 3 s at the default 0.5.
constexpr float MostGapsBeforeCloseButton = 6;

}  // namespace

void UILootboxRewardPanel::OnCreate() {
    CloseButton->Clicked.Subscribe(this, &UILootboxRewardPanel::OnOkClick);
}

void UILootboxRewardPanel::Show(const std::vector<Item>& Reward) {
    m_rewards.push_back(Reward);
    // A size of 1 means that the queue was empty and nothing is showing.
    if (m_rewards.size() == 1) Reveal(Reward);
}

void UILootboxRewardPanel::Hide() {
    for (UIItemView* view : std::exchange(RewardViews, {})) {
        if (!view) continue;
        // The tween of a view may still be waiting or running, and must not outlive its object.
        Tweens::Kill(&view->Owner());
        ExtensionMethods::CustomDestroy(&view->Owner());
    }
    ResetCloseButton();

    if (!m_rewards.empty()) m_rewards.pop_front();
    m_rewards.empty() ? ShowHide->Hide(false) : Reveal(m_rewards.front());
}

void UILootboxRewardPanel::Reveal(const std::vector<Item>& Reward) {
    InitRewardViews(Reward);
    // Switching it off first makes it start over even if it is still active from the last reveal.
    if (Fanfare) Fanfare->SetActive(false).SetActive(true);
    ShowHide->Show(false);
    ResetCloseButton();
    PopUpNewItems();
}

void UILootboxRewardPanel::InitRewardViews(const std::vector<Item>& Reward) {
    for (const Item& item : Reward) {
        // Starts at scale 0, so the item stays invisible until its tween begins.
        auto& view = Object::Instantiate(IViewTemplate, ItemsParent).SetLocalScale(0).Require<UIItemView>();
        view.BeginPlay(item, false);
        RewardViews.emplace_back(view);
    }
}

void UILootboxRewardPanel::PopUpNewItems() {
    float delay = StartDelay;
    for (UIItemView* view : RewardViews) {
        Tweens::Scale(view->Owner(), 1.f, Duration).Delay(delay).Eased(Curve).Unscaled().OnStart(this, [this] {
            if (!PopSound.empty()) Audio::Play(PopSound, Audio::ESFXType::UI);
        });
        delay += DelayBetween;
    }

    // With the defaults, three items start at 0.5, 1.0 and 1.5 s and the button at 2.0 s. Ten
    // items would put it at 5.5 s, so the cap brings it in at 3.0 s, while later items are still
    // popping.
    Tweens::Scale(CloseButton->Owner(), 1.f, CloseButtonPopSeconds)
        .Delay(std::min(delay, MostGapsBeforeCloseButton * DelayBetween))
        .Eased(Ease::OutBack)
        .Unscaled()
        .OnComplete(this, [this] {
            if (auto* attention = CloseButton->Owner().Get<NeedClickButton>()) attention->TurnOn();
        });
}

/// Its own animations would bring it back early, and a second tap would then skip the next reward.
void UILootboxRewardPanel::ResetCloseButton() {
    Object& button = CloseButton->Owner();
    if (auto* attention = button.Get<NeedClickButton>()) attention->TurnOffForever();
    Tweens::Kill(&button);
    button.SetLocalScale(0);
}

}  // namespace Korvex
