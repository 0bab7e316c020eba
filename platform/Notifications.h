#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Display.h"
#include "platform/Interface.h"

namespace Platform {

struct NotificationChannel {
    std::string Id, Name, Description;
    int Importance = 0;
    bool CanBypassDnd = false, CanShowBadge = false, EnableLights = false, EnableVibration = false;
    int LockScreenVisibility = 0;
};

struct Notification {
    std::string Title, Text, Group, SmallIcon, LargeIcon;
    int Number = -1;      // on the badge; -1 for none
    double FireTime = 0;  // wall clock
    std::optional<Rgba> Color;
    std::optional<double> RepeatSeconds;
};

/// The phone's local notifications.
class Notifications : public Interface {
public:
    using Receiver = std::function<void(int id, const std::string& channel, const Notification&)>;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules under `id`, replacing what has it, or under a new id. Gives the id.
    virtual int Send(const Notification& notification, const std::string& channel, std::optional<int> id) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelDisplayed(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    /// Who hears of a notification that comes due while the game runs; empty for nobody.
    virtual void SetReceiver(Receiver receiver) = 0;
};

}  // namespace Platform
