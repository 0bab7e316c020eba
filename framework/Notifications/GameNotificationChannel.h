/*
 * Holds the fixed settings of one notification channel, which
 * GameNotificationsManager::CreateChannel translates into the service's own structure.
 */
#pragma once

#include <string>

namespace NoxPlugin::Notifications {

/// How the phone presents a group of notifications.
struct GameNotificationChannel {
    // CreateChannel casts the value to int for Importance, so the numbers matter and not just
    // their order: Popup goes out as 4.
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    const std::string Id, Name, Description;
    const bool ShowsBadge, ShowLights, Vibrates, HighPriority;
    const NotificationStyle Style;
    const PrivacyMode Privacy;

    // Four bools stand side by side after the style, so a swapped pair would still compile; label
    // them at the call, as Initialize does.
    GameNotificationChannel(std::string id, std::string name, std::string description,
                            NotificationStyle style = NotificationStyle::Popup, bool showsBadge = true,
                            bool showLights = false, bool vibrates = true, bool highPriority = false,
                            PrivacyMode privacy = PrivacyMode::Public)
        : Id(std::move(id)),
          Name(std::move(name)),
          Description(std::move(description)),
          ShowsBadge(showsBadge),
          ShowLights(showLights),
          Vibrates(vibrates),
          HighPriority(highPriority),
          Style(style),
          Privacy(privacy) {}
};

}  // namespace NoxPlugin::Notifications
