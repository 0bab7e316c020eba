#pragma once

#include "framework/Notifications/GameNotificationChannel.h"
#include "framework/Notifications/IGameNotificationsPlatform.h"
#include "platform/Notifications.h"

namespace NoxPlugin::Notifications {

/// Schedules reminders to come back whenever the game goes to the background, and cancels them when it returns.
/// A game derives from it to add notifications of its own.
///
/// Initialising it twice, or working with notifications before that, is a programming error: `std::logic_error`.
class GameNotificationsManager : public Component {
public:
    /// The ids of the reminders.
    enum class NotificationType { DAY_NEXT = 1, DAY_2, DAY_3, DAY_7, HOURS };

    /// A title and a body for each reminder, in the order of their ids. The last pair is optional.
    std::vector<std::string> NotificationTexts;
    std::string GameChannelString;

    /// Registers the channel, and calls `OnForegrounding`.
    void Initialize(const std::string& channel, std::vector<std::string> notificationStrings);
    /// With the default texts; an empty channel is named after the app.
    void Initialize(const std::string& channel);
    bool Initialized() const { return m_platform != nullptr; }
    IGameNotificationsPlatform* Platform() const { return m_platform.get(); }

    static ::Platform::NotificationChannel CreateChannel(const GameNotificationChannel& channel);

    std::unique_ptr<IGameNotification> CreateNotification();
    /// Gives its id, which is made up for one that has none.
    std::optional<int> ScheduleNotification(IGameNotification* notification);
    /// Replaces what is scheduled under that id. Backslash sequences in the body, such as "\n", become their
    /// characters.
    void CreateAndSchedule(int id, std::string title, std::string_view body, DateTime deliveryTime);
    void CancelNotification(int id);
    void DismissNotification(int id);
    void CancelAllNotifications();
    void DismissAllNotifications();

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    /// Counts the visit, and cancels the reminders.
    virtual void OnForegrounding();
    /// Schedules the reminders, for the hour at which the player usually plays.
    virtual void OnBackgrounding();

    bool inForeground = true;

private:
    IGameNotificationsPlatform& RequirePlatform() const;

    std::unique_ptr<IGameNotificationsPlatform> m_platform;
};

}  // namespace NoxPlugin::Notifications
