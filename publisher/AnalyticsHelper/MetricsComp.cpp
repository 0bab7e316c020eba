#include "publisher/AnalyticsHelper/MetricsComp.h"

#include "publisher/AdsHelper/AdsManager.h"
#include "publisher/Services.h"

namespace Velmora {

namespace {

std::string ValueText(const Platform::EventValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_null_pointer_v<T>) {
                return "null";
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

}  // namespace

void MetricsComp::Activate() {
    Services().GetMetrics().Activate({.ApiKey = AdsManager::LoadVelmoraCustomSettings().metricsKey,
                                      .ReportFatalErrors = true,
                                      .SendData = true,
                                      .TrackLocation = false,
                                      .Logs = false,
                                      .FirstActivationIsUpdate = false,
                                      .SessionTimeout = 300});
}

void MetricsComp::SendCustomEvent(const std::string& name, const Platform::EventParameters& parameters,
                                  bool flush) const {
    Platform::Metrics& metrics = Services().GetMetrics();
    metrics.ReportEvent(name, Platform::ToJsonText(parameters));
    if (flush) metrics.Flush();

    if (!m_debugLogsOnDevice) return;
    std::string listed;
    for (const auto& [key, value] : parameters) listed += fmt::format("\n{}: {}", key, ValueText(value));
    Log::Info("Event: {} and params: {}", name, listed);
}

void MetricsComp::VideoAdAvailable(const AdInfo& info) const {
    SendCustomEvent("video_ads_available", GetAdAttributes(info));
}

void MetricsComp::VideoAdStarted(const AdInfo& info) const {
    SendCustomEvent("video_ads_started", GetAdAttributes(info));
}

void MetricsComp::VideoAdWatched(const AdInfo& info) const {
    SendCustomEvent("video_ads_watch", GetAdAttributes(info));
}

void MetricsComp::VideoAdError(const Platform::AdDetails* details, const Platform::AdError* error, EAdType,
                               const std::string& placement) const {
    SendCustomEvent("ad_display_error",
                    {{"network", details && !details->Network.empty() ? details->Network : "unknown"},
                     {"error_message", error && !error->Message.empty() ? error->Message : "NULL"},
                     {"error_code", error ? std::to_string(error->Code) : "NULL"},
                     {"placement", placement}});
}

Platform::EventParameters MetricsComp::GetAdAttributes(const AdInfo& info) {
    const char* type = "interstitial";
    if (info.AdType == EAdType::REWARDED) type = "rewarded";
    if (info.AdType == EAdType::BANNER) type = "banner";
    return {{"ad_type", type},
            {"placement", info.Placement},
            {"connection", info.HasInternet},
            {"result", info.Availability}};
}

void MetricsComp::RateUs(int result) const {
    SendCustomEvent("rate_us", {{"rate_result", result}});
}

void MetricsComp::ABTestInitMetricsAttributes(const std::string& group) const {
    Services().GetMetrics().ReportProfileAttribute("ab_test_group", group);
    Services().GetMetrics().Flush();
}

}  // namespace Velmora
