#pragma once

#include "engine/UI/Text.h"
#include "framework/UI/UIButtonClick.h"
#include "game/Data/AchievementData.h"

namespace Korvex {

/// Opens the achievements, and counts the rewards that wait on its badge.
class UIAchievementsButton : public UIButtonClick {
public:
    Ref<Object> m_notificationObject;
    Ref<Text> m_notificationText;

    void OnButtonClick() override;

private:
    void OnActivateRoutine() override;
    void OnDeactivateRoutine() override;

    void ToggleSubscription(bool a_on);
    void EventOnAchievementProgress(const AchievementData*, int) { RefreshNotificationIcon(); }
    void RefreshNotificationIcon();
};

}  // namespace Korvex
