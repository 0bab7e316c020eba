#pragma once

#include "framework/Notifications/AndroidGameNotification.h"
#include "framework/Notifications/IGameNotificationsPlatform.h"

namespace NoxPlugin::Notifications {

/// Android's notification service. It listens to the service for as long as it lives.
class AndroidNotificationsPlatform final : public IGameNotificationsPlatformOf<AndroidGameNotification> {
public:
    std::string DefaultChannelId;

    explicit AndroidNotificationsPlatform(Platform::Notifications& service);
    ~AndroidNotificationsPlatform() override { Dispose(); }
    AndroidNotificationsPlatform(const AndroidNotificationsPlatform&) = delete;
    AndroidNotificationsPlatform& operator=(const AndroidNotificationsPlatform&) = delete;

    std::unique_ptr<AndroidGameNotification> CreateTypedNotification() override;
    /// Throws `std::invalid_argument` for none, and `std::logic_error` for a notification of another class.
    void ScheduleNotification(IGameNotification* gameNotification) override;
    /// One without an id gets the service's.
    void ScheduleNotification(AndroidGameNotification& notification) override;

    void CancelNotification(int id) override { m_service.CancelScheduled(id); }
    void DismissNotification(int id) override { m_service.CancelDisplayed(id); }
    void CancelAllScheduledNotifications() override { m_service.CancelAllScheduled(); }
    void DismissAllDisplayedNotifications() override { m_service.CancelAllDisplayed(); }
    void OnForeground() override {}
    void OnBackground() override {}

private:
    void Dispose() { m_service.SetReceiver(nullptr); }

    Platform::Notifications& m_service;
};

}  // namespace NoxPlugin::Notifications
