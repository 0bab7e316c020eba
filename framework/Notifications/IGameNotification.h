/*
 * Defines what game code can read and set on a local notification without knowing the platform's
 * class. A platform creates the object, the caller fills it in through the setters, and
 * ScheduleNotification hands it back to that platform.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/Utils/DateTime.h"

namespace NoxPlugin::Notifications {

/// One local notification, whatever the phone.
class IGameNotification {
public:
    // Virtual because CreateNotification gives the object out as a unique_ptr to this interface.
    virtual ~IGameNotification() = default;

    // None until an id is chosen; GameNotificationsManager::ScheduleNotification makes one up if
    // it is still missing.
    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> id) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(std::string body) = 0;
    virtual std::optional<std::string> Subtitle() const = 0;
    // A platform may ignore it, as Android does, so Subtitle() need not return what was set.
    virtual void SetSubtitle(std::string subtitle) = 0;
    virtual std::string Group() const = 0;
    virtual void SetGroup(std::string group) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> number) = 0;
    /// In local time.
    virtual std::optional<DateTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<DateTime> time) = 0;
    virtual bool Scheduled() const = 0;
    /// The icons are names of the app's resources.
    virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(std::string icon) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(std::string icon) = 0;
};

}  // namespace NoxPlugin::Notifications
