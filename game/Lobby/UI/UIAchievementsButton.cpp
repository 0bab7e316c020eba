/*
 * The badge is counted afresh on activation and on each progress event, so no count is stored here
 * that could drift. The subscription lasts only while the button is active.
 */
#include "game/Lobby/UI/UIAchievementsButton.h"

#include "game/General/Achievements.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UILobby.h"

namespace Korvex {

void UIAchievementsButton::OnButtonClick() {
    if (LobbyGameMode::Exist()) LobbyGameMode::I().UI->ToggleAcievements(true);
}

void UIAchievementsButton::OnActivateRoutine() {
    UIButtonClick::OnActivateRoutine();
    ToggleSubscription(true);
    // Events that came while the button was inactive were not heard, so the count is taken again
    // now.
    RefreshNotificationIcon();
}

void UIAchievementsButton::OnDeactivateRoutine() {
    UIButtonClick::OnDeactivateRoutine();
    ToggleSubscription(false);
}

void UIAchievementsButton::ToggleSubscription(bool a_on) {
    if (Achievements* achievements = Achievements::Find()) {
        achievements->EventOnAchievementProgress.Toggle(a_on, this, &UIAchievementsButton::EventOnAchievementProgress);
    }
}

void UIAchievementsButton::RefreshNotificationIcon() {
    const Achievements* achievements = Achievements::Find();
    // Without the achievements the count is 0, which hides the badge.
    const int waiting = achievements ? achievements->UnclaimedRewardsCount() : 0;
    m_notificationObject->SetActive(waiting > 0);
    m_notificationText->Value = std::to_string(waiting);
}

}  // namespace Korvex
