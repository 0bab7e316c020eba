#pragma once

#include <string>

#include "platform/Analytics.h"
#include "platform/Mediation.h"
#include "publisher/AdsHelper/AdInfo.h"
#include "publisher/KeptInstance.h"

namespace Velmora {

class AttributionComp;
class MetricsComp;
class PlaytimeDataSaver;

/// Sends the game's named events, and turns the events of adverts into such. Its object also holds the wrappers of
/// the analytics services and the `PlaytimeDataSaver`, and is kept across scenes.
///
///     AnalyticsManager::CustomEvent("level_end", {{"lvl", 3}, {"result", "win"}}, true);
class AnalyticsManager : public KeptInstance<AnalyticsManager> {
public:
    /// The ads manager calls `Init` once consent is settled.
    bool m_useAutoInit = true;
    bool m_subscribeToAdsOnStart = true;

    /// Starts the attribution service. Events need not wait for it.
    void Init();
    static void SubscribeToAdsManager();

    /// `flush` sends it now, not with the next batch.
    static void CustomEvent(const std::string& name, const Platform::EventParameters& parameters = {},
                            bool flush = false);
    static void RateUs(int result);
    /// Files the player under a test group.
    static void ABTestInitMetricsAttributes(const std::string& group);

private:
    friend KeptInstance;
    static constexpr const char* NotCreatedError = "AnalyticsManager wasn't created yet!";
    static constexpr const char* DuplicateError = "Already have Analytics on scene!";

    void OnCreate() override;
    void OnStart() override;

    /// The instance's metrics wrapper, or none after an error line.
    static MetricsComp* RequiredMetrics();

    void OnAdAvailable(const AdInfo& info);
    void OnAdStarted(const AdInfo& info);
    void OnAdWatched(const AdInfo& info);
    void OnAdError(const Platform::AdDetails* details, const Platform::AdError* error, EAdType type,
                   const std::string& placement);
    void OnBannerLoaded();

    Ref<MetricsComp> m_metricsComp;
    Ref<PlaytimeDataSaver> m_playtimeDataSaver;
    Ref<AttributionComp> m_attributionComp;
    bool m_initialized = false;
};

}  // namespace Velmora
