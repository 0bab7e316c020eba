/*
 * Logs to a file in the data folder, and on each poll delivers queued answers before it fires due
 * notifications.
 */
#include "standins/LocalServices.h"

#include "platform/Desktop/DataFolder.h"

namespace StandIns {

LocalServices::LocalServices(const Platform::DataFolder& folder, const Platform::Clock& clock)
    : Backstage(folder.File("services.jsonl")), m_notifications(*this, clock) {}

void LocalServices::Poll() {
    DeliverAnswers();
    m_notifications.FireDue();
}

}  // namespace StandIns
