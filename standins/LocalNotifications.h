#pragma once

#include <map>

#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "standins/Backstage.h"

namespace StandIns {

/// Keeps notifications as a phone would, for one run, and shows them to nobody.
class LocalNotifications final : public Platform::Notifications {
public:
    struct Entry {
        std::string Channel;
        Platform::Notification Content;
    };

    std::map<std::string, Platform::NotificationChannel> Channels;
    std::map<int, Entry> Scheduled, Displayed;

    LocalNotifications(Backstage& backstage, const Platform::Clock& clock) : m_backstage(backstage), m_clock(clock) {}

    /// Displays those whose time has come, and tells the receiver.
    void FireDue();

    void RegisterChannel(const Platform::NotificationChannel& channel) override;
    int Send(const Platform::Notification& notification, const std::string& channel, std::optional<int> id) override;
    void CancelScheduled(int id) override;
    void CancelDisplayed(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    void SetReceiver(Receiver receiver) override { m_receiver = std::move(receiver); }

private:
    int NewId();

    Backstage& m_backstage;
    const Platform::Clock& m_clock;
    Receiver m_receiver;
    int m_lastId = 1'000'000;  // far above the ids that callers choose
};

}  // namespace StandIns
