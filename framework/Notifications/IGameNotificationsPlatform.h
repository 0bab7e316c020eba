#pragma once

#include "framework/Notifications/IGameNotification.h"
#include "framework/Prelude.h"

namespace NoxPlugin::Notifications {

/// The notification service of one kind of phone.
class IGameNotificationsPlatform {
public:
    /// One came due while the game was running.
    Event<const IGameNotification&> NotificationReceived;

    virtual ~IGameNotificationsPlatform() = default;

    virtual std::unique_ptr<IGameNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(IGameNotification* gameNotification) = 0;
    /// Cancelling is for one that is pending, dismissing for one that is displayed.
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
};

/// A service whose notifications are of the class `T`.
template <class T>
class IGameNotificationsPlatformOf : public IGameNotificationsPlatform {
public:
    using IGameNotificationsPlatform::ScheduleNotification;

    virtual std::unique_ptr<T> CreateTypedNotification() = 0;
    virtual void ScheduleNotification(T& notification) = 0;

    std::unique_ptr<IGameNotification> CreateNotification() final { return CreateTypedNotification(); }
};

}  // namespace NoxPlugin::Notifications
