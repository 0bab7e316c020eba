#include "publisher/AnalyticsHelper/AttributionComp.h"

#include "publisher/AdsHelper/VelmoraCustomSettings.h"
#include "publisher/Services.h"

namespace Velmora {

namespace {

struct ConversionData {
    std::optional<bool> IsFirstLaunch;
    std::optional<std::string> Campaign;
    std::string MediaSource, InstallTime;

    void Members(JsonRecord& json) {
        json("is_first_launch", IsFirstLaunch)("campaign", Campaign);
        json("media_source", MediaSource)("install_time", InstallTime);
    }
};

/// The zero date for a text that is no time.
DateTime ParseInstallTime(std::string text) {
    if (const auto time = DateTime::Parse(text)) return *time;
    std::ranges::replace(text, ' ', 'T');  // ISO 8601 with a space before the time of day
    return DateTime::Parse(text).value_or(DateTime());
}

}  // namespace

void AttributionComp::SetHost(const std::string& prefix, const std::string& host) {
    Services().GetAttribution().SetHost(prefix, host);
}

void AttributionComp::Init() {
    m_attributionSetup.OnCreated();
    Platform::Attribution& attribution = Services().GetAttribution();
    if (!m_store.empty()) attribution.SetOutOfStore(m_store);
    attribution.SetDebug(m_debugMode);
    attribution.Init(VelmoraCustomSettings::ATTRIBUTION_SDK_KEY(), *this);
    attribution.CollectConsentData(true);
    attribution.Start();
    Services().GetMediation().Subscribe(*this);
}

void AttributionComp::OnDestroy() {
    Services().GetAttribution().Unsubscribe(*this);
    Services().GetMediation().Unsubscribe(*this);
}

void AttributionComp::onConversionDataSuccess(const std::string& data) {
    Services().GetAttribution().WriteLog("onConversionDataSuccess", data);
    if (!m_hasSuccessfullConversionData) HandleConversionData(data);
    Services().GetMetrics().ReportExternalAttribution(data);
}

void AttributionComp::HandleConversionData(const std::string& data) {
    const auto conversion = FromJsonOrLog<ConversionData>(data, "[Velmora] The conversion data is malformed");
    if (!conversion || !conversion->IsFirstLaunch) return;
    m_hasSuccessfullConversionData = true;

    if (!*conversion->IsFirstLaunch) return Log::Info("[Velmora] Not first launch");
    if (!conversion->Campaign) return Log::Info("[Velmora] Campaign in json is null");
    const DateTime installTime = ParseInstallTime(conversion->InstallTime);
    Log::Info("[Velmora] Attribution collected: {} {}", *conversion->Campaign, installTime.ToString());
    m_attributionSetup.SetCampaign(*conversion->Campaign, conversion->MediaSource, installTime);
}

void AttributionComp::onConversionDataFail(const std::string& error) {
    Services().GetAttribution().WriteLog("onConversionDataFail", error);
}

void AttributionComp::onAppOpenAttribution(const std::string& data) {
    Services().GetAttribution().WriteLog("onAppOpenAttribution", data);
}

void AttributionComp::onAppOpenAttributionFailure(const std::string& error) {
    Services().GetAttribution().WriteLog("onAppOpenAttributionFailure", error);
}

void AttributionComp::LogAdRevenue(const Platform::Impression& impression) const {
    if (!impression.Paid() || impression.Country == "CN") return;
    if (m_attributionSetup.CheckAFRevenueSendConditions(impression.Network)) {
        Services().GetAttribution().LogAdRevenue(
            {impression.Network, Services().GetMediation().Name(), "USD", *impression.Revenue},
            {{"custom_AdUnitIdentifier", impression.AdUnitId}, {"ad_type", impression.Format}});
    }
    CustomAdRevenueEvent(impression);
}

void AttributionComp::CustomAdRevenueEvent(const Platform::Impression& impression) const {
    if (!m_attributionSetup.HasSomeROFData()) return;
    Services().GetAttribution().SendEvent(
        CUSTOM_AD_REVENUE_PREFIX + impression.Network,
        {{"ad_type", impression.Format}, {impression.Network, fmt::format("{}", impression.Revenue.value_or(0))}});
}

}  // namespace Velmora
