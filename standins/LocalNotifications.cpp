/*
 * Holds notifications in two maps, and moves them from `Scheduled` to `Displayed` once the wall
 * clock has passed their time. Nothing fires by itself: `FireDue` has to be called regularly.
 * Requests are also written to the backstage's call log.
 */
#include "standins/LocalNotifications.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace StandIns {
namespace {

constexpr std::string_view Service = "notifications";

}  // namespace

void LocalNotifications::FireDue() {
    const double now = m_clock.Wall();
    // Copied out first, since the next loop erases from `Scheduled`.
    std::vector<std::pair<int, Entry>> due;
    for (const auto& [id, entry] : Scheduled) {
        if (entry.Content.FireTime <= now) due.emplace_back(id, entry);
    }
    for (const auto& [id, entry] : due) {
        Displayed[id] = entry;
        if (const double period = entry.Content.RepeatSeconds.value_or(0); period > 0) {
            // Jumps over the periods that were missed, so a long pause gives one display and not
            // several. Due at 100 with a period of 60, at 250 it moves by floor(150 / 60) + 1 = 3
            // periods, to 280, which is always later than now.
            Scheduled[id].Content.FireTime += period * (std::floor((now - entry.Content.FireTime) / period) + 1);
        } else {
            Scheduled.erase(id);
        }
    }
    // Last, and through a copy: the receiver may send, cancel, or replace itself.
    for (const auto& [id, entry] : due) {
        if (const Receiver receiver = m_receiver) receiver(id, entry.Channel, entry.Content);
    }
}

void LocalNotifications::RegisterChannel(const Platform::NotificationChannel& channel) {
    Channels[channel.Id] = channel;
    m_backstage.Calls.Write(Service, "register_channel", {{"channel", channel.Id}, {"name", channel.Name}});
}

int LocalNotifications::Send(const Platform::Notification& notification, const std::string& channel,
                             std::optional<int> id) {
    const int usedId = id ? *id : NewId();
    // An id that is still scheduled has its notification replaced.
    Scheduled[usedId] = {channel, notification};
    m_backstage.Calls.Write(Service, "send",
                            {{"id", usedId},
                             {"channel", channel},
                             {"title", notification.Title},
                             {"text", notification.Text},
                             {"fire_time", notification.FireTime}});
    return usedId;
}

void LocalNotifications::CancelScheduled(int id) {
    Scheduled.erase(id);
    m_backstage.Calls.Write(Service, "cancel_scheduled", {{"id", id}});
}

void LocalNotifications::CancelDisplayed(int id) {
    Displayed.erase(id);
    m_backstage.Calls.Write(Service, "cancel_displayed", {{"id", id}});
}

void LocalNotifications::CancelAllScheduled() {
    Scheduled.clear();
    m_backstage.Calls.Write(Service, "cancel_all_scheduled");
}

void LocalNotifications::CancelAllDisplayed() {
    Displayed.clear();
    m_backstage.Calls.Write(Service, "cancel_all_displayed");
}

// The counter only grows, so a cancelled id is not handed out again, and the loop steps over ids
// that callers have scheduled themselves. The first one is 1,000,001.
int LocalNotifications::NewId() {
    ++m_lastId;
    while (Scheduled.contains(m_lastId)) ++m_lastId;
    return m_lastId;
}

}  // namespace StandIns
