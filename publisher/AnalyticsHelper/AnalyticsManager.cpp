#include "publisher/AnalyticsHelper/AnalyticsManager.h"

#include "publisher/AdsHelper/AdsManager.h"
#include "publisher/AnalyticsHelper/AttributionComp.h"
#include "publisher/AnalyticsHelper/MetricsComp.h"
#include "publisher/AnalyticsHelper/PlaytimeDataSaver.h"

namespace Velmora {

void AnalyticsManager::OnCreate() {
    if (!Register()) return;
    m_metricsComp = Owner().Get<MetricsComp>();
    m_playtimeDataSaver = Owner().Get<PlaytimeDataSaver>();
}

void AnalyticsManager::OnStart() {
    if (m_subscribeToAdsOnStart) SubscribeToAdsManager();
}

void AnalyticsManager::Init() {
    if (m_initialized) {
        return Log::Error(
            "[Velmora] Analytics is trying to initialize for the second time. Check if there is a logic error!");
    }
    if (!m_metricsComp) return Log::Error("[Velmora] The metrics service is not initialized!");
    Log::Info("[Velmora] The metrics service is initialized");

    m_attributionComp = Owner().Get<AttributionComp>();
    if (!m_attributionComp) return Log::Error("[Velmora] The attribution service is not initialized!");
    m_attributionComp->Init();
    Log::Info("[Velmora] The attribution service is initialized");
    m_initialized = true;
}

MetricsComp* AnalyticsManager::RequiredMetrics() {
    if (!s_instance) {
        Log::Error("[Velmora] Analytics Manager doesn't exist!");
        return nullptr;
    }
    Ref<MetricsComp>& metrics = s_instance->m_metricsComp;
    if (!metrics) metrics = s_instance->Owner().Get<MetricsComp>();
    if (!metrics) Log::Error("[Velmora] The metrics service is not initialized: its wrapper is missing!");
    return metrics;
}

void AnalyticsManager::CustomEvent(const std::string& name, const Platform::EventParameters& parameters, bool flush) {
    if (MetricsComp* metrics = RequiredMetrics()) metrics->SendCustomEvent(name, parameters, flush);
}

void AnalyticsManager::RateUs(int result) {
    if (MetricsComp* metrics = RequiredMetrics()) metrics->RateUs(result);
}

void AnalyticsManager::ABTestInitMetricsAttributes(const std::string& group) {
    if (MetricsComp* metrics = RequiredMetrics()) metrics->ABTestInitMetricsAttributes(group);
}

void AnalyticsManager::SubscribeToAdsManager() {
    AnalyticsManager* hub = s_instance;
    if (!hub) return Log::Error("[Velmora] Analytics Manager doesn't exist!");
    AdsManager::e_onAdAvailable.Toggle(true, hub, &AnalyticsManager::OnAdAvailable);
    AdsManager::e_onAdShown.Toggle(true, hub, &AnalyticsManager::OnAdWatched);
    AdsManager::e_onAdDisplayError.Toggle(true, hub, &AnalyticsManager::OnAdError);
    AdsManager::e_onAdStarted.Toggle(true, hub, &AnalyticsManager::OnAdStarted);
    AdsManager::e_onBannerShown.Toggle(true, hub, &AnalyticsManager::OnBannerLoaded);
}

void AnalyticsManager::OnAdAvailable(const AdInfo& info) {
    if (MetricsComp* metrics = RequiredMetrics()) metrics->VideoAdAvailable(info);
}

void AnalyticsManager::OnAdStarted(const AdInfo& info) {
    if (MetricsComp* metrics = RequiredMetrics()) metrics->VideoAdStarted(info);
}

void AnalyticsManager::OnAdWatched(const AdInfo& info) {
    MetricsComp* metrics = RequiredMetrics();
    if (!metrics) return;
    metrics->VideoAdWatched(info);
    if (m_playtimeDataSaver) m_playtimeDataSaver->OnAdWatched(info);
}

void AnalyticsManager::OnAdError(const Platform::AdDetails* details, const Platform::AdError* error, EAdType type,
                                 const std::string& placement) {
    if (MetricsComp* metrics = RequiredMetrics()) metrics->VideoAdError(details, error, type, placement);
}

void AnalyticsManager::OnBannerLoaded() {
    CustomEvent("banner_shown");
}

}  // namespace Velmora
