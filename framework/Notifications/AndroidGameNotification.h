/*
 * Wraps one Platform::Notification record behind the common notification interface, so the setters
 * for texts, icons, colour and repeat write straight into what will be sent.
 * AndroidNotificationsPlatform reads the record, sends it together with DeliveredChannel and the
 * id, then writes back the id and the scheduled mark. Those three are kept beside the record and
 * not in it.
 */
#pragma once

#include "framework/Notifications/IGameNotification.h"
#include "platform/Notifications.h"

namespace NoxPlugin::Notifications {

/// A notification as Android's service has it: without a subtitle, but with a channel, a colour and a repeat.
class AndroidGameNotification : public IGameNotification {
public:
    // Goes to the service as a separate argument of Send. CreateTypedNotification fills it with
    // the default channel, and a caller can change it before scheduling.
    std::string DeliveredChannel;

    AndroidGameNotification() = default;
    /// One that the service has delivered.
    AndroidGameNotification(Platform::Notification record, int id, std::string channel)
        : DeliveredChannel(std::move(channel)), m_record(std::move(record)), m_id(id) {}

    const Platform::Notification& Record() const { return m_record; }
    // Called after Send has returned, so a Send that throws does not set the mark.
    void OnScheduled() { m_scheduled = true; }

    std::optional<int> Id() const override { return m_id; }
    void SetId(std::optional<int> id) override { m_id = id; }
    std::string Title() const override { return m_record.Title; }
    void SetTitle(std::string title) override { m_record.Title = std::move(title); }
    std::string Body() const override { return m_record.Text; }
    void SetBody(std::string body) override { m_record.Text = std::move(body); }
    std::optional<std::string> Subtitle() const override { return std::nullopt; }
    // Accepted and dropped, so code that works through the interface can set a subtitle without
    // asking which platform it runs on.
    void SetSubtitle(std::string) override {}
    std::string Group() const override { return m_record.Group; }
    void SetGroup(std::string group) override { m_record.Group = std::move(group); }
    std::optional<int> BadgeNumber() const override;
    // No badge is stored as -1: none becomes -1, while 0 stays 0 and 5 stays 5.
    void SetBadgeNumber(std::optional<int> number) override { m_record.Number = number.value_or(NoBadge); }
    // Converted from the record's wall time on each call, and never none.
    std::optional<DateTime> DeliveryTime() const override { return DateTime::FromWall(m_record.FireTime).ToLocal(); }
    /// Throws `std::invalid_argument` for none.
    void SetDeliveryTime(std::optional<DateTime> time) override;
    bool Scheduled() const override { return m_scheduled; }
    std::string SmallIcon() const override { return m_record.SmallIcon; }
    void SetSmallIcon(std::string icon) override { m_record.SmallIcon = std::move(icon); }
    std::string LargeIcon() const override { return m_record.LargeIcon; }
    void SetLargeIcon(std::string icon) override { m_record.LargeIcon = std::move(icon); }

    std::optional<Platform::Rgba> Color() const { return m_record.Color; }
    void SetColor(std::optional<Platform::Rgba> color) { m_record.Color = color; }
    /// In seconds.
    std::optional<double> RepeatInterval() const { return m_record.RepeatSeconds; }
    void SetRepeatInterval(std::optional<double> seconds) { m_record.RepeatSeconds = seconds; }

private:
    static constexpr int NoBadge = -1;

    Platform::Notification m_record;
    std::optional<int> m_id;
    // Starts false for a delivered notification too, since only OnScheduled sets it.
    bool m_scheduled = false;
};

}  // namespace NoxPlugin::Notifications
