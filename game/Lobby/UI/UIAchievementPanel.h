#pragma once

#include "game/Lobby/UI/UIAchievementEntry.h"

namespace Korvex {

/// The list of the player's achievements. It follows their progress also while it is closed.
class UIAchievementPanel : public Component {
public:
    Template m_entryTemplate;  // of a `UIAchievementEntry`
    Ref<Object> m_entriesParent;
    Ref<Button> m_closeButton;

    /// Makes a row for each record.
    void BeginPlay();
    void EndPlay();
    void Toggle(bool a_on) { Owner().SetActive(a_on); }

private:
    void OnCloseClick() { Toggle(false); }
    void ToggleSubscriptions(bool a_on);
    void EventOnAchievementProgress(const AchievementData* a_data, int a_deltaProgress);

    std::vector<Ref<UIAchievementEntry>> m_entries;
};

}  // namespace Korvex
