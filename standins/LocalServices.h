#pragma once

#include "platform/Services.h"
#include "standins/Backstage.h"
#include "standins/LocalAnalytics.h"
#include "standins/LocalConsent.h"
#include "standins/LocalHaptics.h"
#include "standins/LocalMediation.h"
#include "standins/LocalNotifications.h"
#include "standins/LocalStoreReview.h"

namespace Platform {
class DataFolder;
}

namespace StandIns {

/// Local versions of what only a phone or a vendor has. They send nothing anywhere, and report to the data folder's
/// "services.jsonl". `Behaviour` sets how they act, and `Calls` reads back what they were told.
class LocalServices final : public Platform::Services, public Backstage {
public:
    LocalServices(const Platform::DataFolder& folder, const Platform::Clock& clock);

    LocalNotifications& GetNotifications() override { return m_notifications; }
    LocalHaptics& GetHaptics() override { return m_haptics; }
    LocalStoreReview& GetStoreReview() override { return m_storeReview; }
    LocalMediation& GetMediation() override { return m_mediation; }
    LocalConsent& GetConsent() override { return m_consent; }
    LocalAttribution& GetAttribution() override { return m_attribution; }
    LocalMetrics& GetMetrics() override { return m_metrics; }
    LocalAppAnalytics& GetAppAnalytics() override { return m_appAnalytics; }

    void Poll() override;

private:
    LocalNotifications m_notifications;
    LocalHaptics m_haptics{*this};
    LocalStoreReview m_storeReview{*this};
    LocalMediation m_mediation{*this};
    LocalConsent m_consent{*this};
    LocalAttribution m_attribution{*this};
    LocalMetrics m_metrics{*this};
    LocalAppAnalytics m_appAnalytics{*this};
};

}  // namespace StandIns
