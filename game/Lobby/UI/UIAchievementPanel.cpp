/*
 * Makes the rows once, in `BeginPlay`, and from then on passes each progress event to the row with
 * the same id. Closing the panel only hides it, so the subscription lasts until `EndPlay`.
 */
#include "game/Lobby/UI/UIAchievementPanel.h"

#include "game/General/Achievements.h"
#include "game/General/KorvexStatics.h"

namespace Korvex {

void UIAchievementPanel::BeginPlay() {
    ToggleSubscriptions(true);
    const UserAchievementsData* records = KorvexStatics::GetUserAchievements();
    if (!records) return;
    for (const auto& [id, record] : records->dataTable) {
        auto& entry = Object::Instantiate(m_entryTemplate, m_entriesParent).Require<UIAchievementEntry>();
        entry.BeginPlay(record);
        m_entries.emplace_back(entry);
    }
}

void UIAchievementPanel::EndPlay() {
    ToggleSubscriptions(false);
}

void UIAchievementPanel::ToggleSubscriptions(bool a_on) {
    m_closeButton->Clicked.Toggle(a_on, this, &UIAchievementPanel::OnCloseClick);
    if (Achievements* achievements = Achievements::Find()) {
        achievements->EventOnAchievementProgress.Toggle(a_on, this, &UIAchievementPanel::EventOnAchievementProgress);
    }
}

void UIAchievementPanel::EventOnAchievementProgress(const AchievementData* a_data, int a_deltaProgress) {
    if (!a_data) return;
    // An achievement that had no record when the rows were made has no row, and its events are
    // ignored.
    const auto entry = std::ranges::find(m_entries, a_data->id, &UIAchievementEntry::Id);
    // A delta of 0 reloads the pictures too; a delta of 3 updates only the claim button, the frame
    // and the progress.
    if (entry != m_entries.end()) (*entry)->Refresh(*a_data, a_deltaProgress == 0);
}

}  // namespace Korvex
