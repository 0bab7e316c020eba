/*
 * Maps a notification's optional values to plain record fields.
 */
#include "framework/Notifications/AndroidGameNotification.h"

#include <stdexcept>

namespace NoxPlugin::Notifications {

std::optional<int> AndroidGameNotification::BadgeNumber() const {
    // The record marks a missing badge with `NoBadge`, which becomes an empty optional here.
    return m_record.Number != NoBadge ? std::optional(m_record.Number) : std::nullopt;
}

void AndroidGameNotification::SetDeliveryTime(std::optional<DateTime> time) {
    // Throws before the record is touched, so the earlier time stays.
    if (!time) throw std::invalid_argument("value");
    m_record.FireTime = time->ToWall();
}

}  // namespace NoxPlugin::Notifications
