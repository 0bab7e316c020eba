/*
 * Drives the reminders from the game's pauses and returns. Initialize creates the platform object,
 * registers the channel and runs OnForegrounding; after that, OnApplicationPause switches between
 * OnBackgrounding, which schedules reminders from NotificationTexts, and OnForegrounding, which
 * cancels them by the same fixed ids. The work on notifications goes through m_platform, whose
 * presence is what Initialized() tests. OnDestroy releases it, and later pauses are then ignored.
 */
#include "framework/Notifications/GameNotificationsManager.h"

#include <stdexcept>

#include "framework/General/Locale.h"
#include "framework/General/Persistence.h"
#include "framework/Notifications/AndroidNotificationsPlatform.h"
#include "framework/Utils/Unescape.h"
#include "platform/Services.h"

namespace NoxPlugin::Notifications {
namespace {

using Type = GameNotificationsManager::NotificationType;

// A reminder and how many days after today it is due. HOURS is not in the table, because it counts
// from the moment of leaving and not from a calendar day.
struct DailyReminder {
    Type Id;
    int DaysAhead;
};
constexpr DailyReminder DailyReminders[] = {{Type::DAY_NEXT, 1}, {Type::DAY_2, 2}, {Type::DAY_3, 3}, {Type::DAY_7, 7}};
constexpr int HoursToFirstReminder = 8;

constexpr ::Platform::Rgba IconColor{0, 179, 2, 255};

}  // namespace

void GameNotificationsManager::Initialize(const std::string& channel, std::vector<std::string> notificationStrings) {
    if (Initialized()) throw std::logic_error("NotificationsManager already initialized.");
    NotificationTexts = std::move(notificationStrings);

    ::Platform::Notifications& service = GetDevice().GetServices().GetNotifications();
    auto android = std::make_unique<AndroidNotificationsPlatform>(service);
    android->DefaultChannelId = channel;
    // Must be set before OnForegrounding runs below, which throws without a platform.
    m_platform = std::move(android);
    service.RegisterChannel(CreateChannel(
        {channel, "Game Channel", "Generic notifications", GameNotificationChannel::NotificationStyle::Popup,
         /*showsBadge=*/false, /*showLights=*/true, /*vibrates=*/true, /*highPriority=*/true}));

    OnForegrounding();
}

void GameNotificationsManager::Initialize(const std::string& channel) {
    std::vector<std::string> texts;
    // Titles and bodies alternate in the order of NotificationType, because OnBackgrounding finds
    // them by index. HOURS is 5, so its pair is at 8 and 9.
    for (const char* sid :
         {"SID_NOTIF_DAY1_T", "SID_NOTIF_DAY1_D", "SID_NOTIF_DAY2_T", "SID_NOTIF_DAY2_D", "SID_NOTIF_DAY3_T",
          "SID_NOTIF_DAY3_D", "SID_NOTIF_DAY7_T", "SID_NOTIF_DAY7_D", "SID_NOTIF_8HOURS_T", "SID_NOTIF_8HOURS_D"}) {
        texts.push_back(Locale::GetText(sid));
    }
    Initialize(channel.empty() ? Assets::Setting("APP_IDENTIFIER") : channel, std::move(texts));
}

::Platform::NotificationChannel GameNotificationsManager::CreateChannel(const GameNotificationChannel& channel) {
    return {.Id = channel.Id,
            .Name = channel.Name,
            .Description = channel.Description,
            .Importance = int(channel.Style),
            .CanBypassDnd = channel.HighPriority,
            .CanShowBadge = channel.ShowsBadge,
            .EnableLights = channel.ShowLights,
            .EnableVibration = channel.Vibrates,
            .LockScreenVisibility = int(channel.Privacy)};
}

std::unique_ptr<IGameNotification> GameNotificationsManager::CreateNotification() {
    return RequirePlatform().CreateNotification();
}

std::optional<int> GameNotificationsManager::ScheduleNotification(IGameNotification* notification) {
    IGameNotificationsPlatform& platform = RequirePlatform();
    // The platform is required first, so a call before Initialize throws even for null; afterwards
    // null just gives none.
    if (!notification) return std::nullopt;
    if (!notification->Id()) {
        // The id is a hash of the current time, down to fractions of a second. The mask clears the
        // sign bit, which keeps the id between 0 and 2147483647.
        const std::size_t hash = std::hash<std::string>()(DateTime::Now().ToString("yyMMddHHmmssffffff"));
        notification->SetId(int(hash & INT32_MAX));
    }
    platform.ScheduleNotification(notification);
    // Read again after scheduling, because the platform stores the id that the service returned.
    return notification->Id();
}

void GameNotificationsManager::CreateAndSchedule(int id, std::string title, std::string_view body,
                                                 DateTime deliveryTime) {
    const std::unique_ptr<IGameNotification> notification = CreateNotification();
    notification->SetId(id);
    notification->SetTitle(std::move(title));
    notification->SetBody(Unescape(body));
    notification->SetDeliveryTime(deliveryTime);
    notification->SetSmallIcon("ic_stat_mail");
    notification->SetLargeIcon("big");
    // Colour is not part of the common interface, so it is set only on Android's own class.
    if (auto* android = dynamic_cast<AndroidGameNotification*>(notification.get())) android->SetColor(IconColor);
    ScheduleNotification(notification.get());
}

void GameNotificationsManager::CancelNotification(int id) {
    RequirePlatform().CancelNotification(id);
}

void GameNotificationsManager::DismissNotification(int id) {
    RequirePlatform().DismissNotification(id);
}

void GameNotificationsManager::CancelAllNotifications() {
    RequirePlatform().CancelAllScheduledNotifications();
}

void GameNotificationsManager::DismissAllNotifications() {
    RequirePlatform().DismissAllDisplayedNotifications();
}

void GameNotificationsManager::OnApplicationPause(bool paused) {
    // Keeps OnForegrounding from throwing when a pause or return arrives before Initialize or
    // after OnDestroy.
    if (!Initialized()) return;
    inForeground = !paused;
    paused ? OnBackgrounding() : OnForegrounding();
}

void GameNotificationsManager::OnDestroy() {
    // Destroying the platform also removes its receiver from the service.
    m_platform.reset();
    inForeground = false;
}

void GameNotificationsManager::OnForegrounding() {
    RequirePlatform().OnForeground();
    Persistence::AddVisitedTime(DateTime::Now());
    // This reaches pending reminders only; one that is already displayed needs
    // DismissNotification.
    CancelNotification(int(Type::HOURS));
    for (const DailyReminder& reminder : DailyReminders) CancelNotification(int(reminder.Id));
}

void GameNotificationsManager::OnBackgrounding() {
    if (Initialized()) m_platform->OnBackground();

    // Ids start at 1 and each takes two strings, so DAY_7, which is 4, needs 8 of them, and HOURS,
    // which is 5, needs 10.
    const auto hasTexts = [&](Type id) { return int(NotificationTexts.size()) >= 2 * int(id); };
    const auto schedule = [&](Type id, DateTime time) {
        // For DAY_7 this is 2 * (4 - 1) = 6, so its title is at 6 and its body at 7.
        const int title = 2 * (int(id) - 1);
        CreateAndSchedule(int(id), NotificationTexts[title], NotificationTexts[title + 1], time);
    };
    // DAY_7 has the highest id in DailyReminders, so texts that reach it cover the other daily
    // ones too.
    if (!Initialized() || !hasTexts(Type::DAY_7)) return Log::Error("Cant show notifications!");

    // With 18 as the usual hour and a pause on Monday at 21:00, the reminders fall on Tuesday,
    // Wednesday, Thursday and the next Monday, each at 18:00. The first is then only 21 hours
    // away, because days are counted from today's date and not from the pause.
    const DateTime usualTime = DateTime::Today().AddHours(Persistence::GetMostVisitedTime());
    for (const DailyReminder& reminder : DailyReminders) schedule(reminder.Id, usualTime.AddDays(reminder.DaysAhead));
    // With just 8 strings this one is skipped and the daily ones stand. After a pause at 21:00 it
    // is due at 05:00.
    if (hasTexts(Type::HOURS)) schedule(Type::HOURS, DateTime::Now().AddHours(HoursToFirstReminder));
}

IGameNotificationsPlatform& GameNotificationsManager::RequirePlatform() const {
    if (!m_platform) throw std::logic_error("Must call Initialize() first.");
    return *m_platform;
}

}  // namespace NoxPlugin::Notifications
