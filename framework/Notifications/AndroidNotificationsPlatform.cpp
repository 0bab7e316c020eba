/*
 * Carries notifications between the game and Android's service: scheduling sends a record out, and
 * the receiver turns each delivered record into an AndroidGameNotification and raises
 * NotificationReceived.
 */
#include "framework/Notifications/AndroidNotificationsPlatform.h"

#include <stdexcept>

namespace NoxPlugin::Notifications {

AndroidNotificationsPlatform::AndroidNotificationsPlatform(Platform::Notifications& service) : m_service(service) {
    // The lambda holds `this`, so the receiver must be gone before the object is; the destructor
    // removes it through Dispose.
    m_service.SetReceiver([this](int id, const std::string& channel, const Platform::Notification& record) {
        // The notification is a temporary that ends with this statement, so a handler must copy
        // what it wants to keep.
        NotificationReceived(AndroidGameNotification(record, id, channel));
    });
}

std::unique_ptr<AndroidGameNotification> AndroidNotificationsPlatform::CreateTypedNotification() {
    auto notification = std::make_unique<AndroidGameNotification>();
    notification->DeliveredChannel = DefaultChannelId;
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(IGameNotification* gameNotification) {
    if (!gameNotification) throw std::invalid_argument("gameNotification");
    auto* notification = dynamic_cast<AndroidGameNotification*>(gameNotification);
    if (!notification) {
        throw std::logic_error("Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    }
    ScheduleNotification(*notification);
}

void AndroidNotificationsPlatform::ScheduleNotification(AndroidGameNotification& notification) {
    // The id that Send returns is stored, so that the caller can cancel by it later.
    notification.SetId(m_service.Send(notification.Record(), notification.DeliveredChannel, notification.Id()));
    notification.OnScheduled();
}

}  // namespace NoxPlugin::Notifications
