#include "publisher/AnalyticsHelper/AppAnalyticsComp.h"

#include "publisher/AdsHelper/AdsManager.h"
#include "publisher/Services.h"

namespace Velmora {

void AppAnalyticsComp::OnStart() {
    Services().GetAppAnalytics().CheckDependencies(WhileAlive(this, &AppAnalyticsComp::OnDependenciesChecked));
}

void AppAnalyticsComp::OnDependenciesChecked(Platform::AppAnalytics::Status status) {
    if (status != Platform::AppAnalytics::Status::Available) {
        *s_state = State::Failed;
        return Log::Error("[Velmora] App analytics could not resolve its dependencies: Unavailable");
    }
    Services().GetAppAnalytics().SetCollectionEnabled(true);
    InnerInit();
    if (m_debugLogsOn) Log::Info("[Velmora] App analytics has started");
}

void AppAnalyticsComp::InnerInit() {
    *s_state = State::Initialized;
    Services().GetMediation().Subscribe(*this);
}

void AppAnalyticsComp::OnDestroy() {
    Services().GetMediation().Unsubscribe(*this);
}

void AppAnalyticsComp::SetConsentValues(bool consent) {
    if (!Initialized()) return Log::Error("[Velmora] Can't set the consent status before app analytics has started!");
    if (!AdsManager::IsGDPR()) ApplyConsentValues(consent);
}

void AppAnalyticsComp::ApplyConsentValues(bool consent) {
    Services().GetAppAnalytics().SetConsent({.Storage = consent, .Personalization = consent, .UserData = consent});
}

void AppAnalyticsComp::LogAdPurchase(const Platform::Impression& impression) const {
    if (!impression.Paid()) return;
    Services().GetAppAnalytics().LogEvent("ad_impression", {{"ad_platform", Services().GetMediation().Name()},
                                                            {"ad_source", impression.Network},
                                                            {"ad_unit_name", impression.AdUnitName},
                                                            {"ad_format", impression.Format},
                                                            {"value", *impression.Revenue},
                                                            {"currency", "USD"}});
    if (m_debugLogsOn) Log::Info("[Velmora] App analytics logged a revenue of {}", *impression.Revenue);
}

}  // namespace Velmora
