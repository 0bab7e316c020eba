#include "standins/LocalAnalytics.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/Prelude.h"

using namespace Engine;

namespace StandIns {
namespace {

constexpr std::string_view MetricsService = "metrics", AppAnalyticsService = "app_analytics",
                           AttributionService = "attribution";
// Its presence in the preferences marks the install as already counted.
constexpr const char* InstallTimeKey = "StandInInstallTime";

/// A text that is not JSON stays a text.
Json Parsed(const std::string& text) {
    // `false` turns exceptions off, so bad text gives a discarded value. `{"a":1}` becomes an
    // object, `12` a number, and `abc` the string "abc".
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_discarded() ? Json(text) : parsed;
}

Json EventFields(const std::string& name, const std::string& parametersJson) {
    return {{"name", name}, {"params", Parsed(parametersJson)}};
}

std::string UtcNowText() {
    // Drops the fraction of a second: 1'800'000'000.5 gives "2027-01-15 08:00:00". Those 19
    // characters and the closing null fit the buffer, and `strftime` returns the length that the
    // string takes.
    const auto now = std::time_t(Time::Wall());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc)};
}

}  // namespace

// Metrics

void LocalMetrics::Activate(const Config& config) {
    m_backstage.Calls.Write(MetricsService, "activate",
                            {{"report_fatal_errors", config.ReportFatalErrors},
                             {"send_data", config.SendData},
                             {"session_timeout", config.SessionTimeout},
                             {"track_location", config.TrackLocation},
                             {"logs", config.Logs},
                             {"first_activation_is_update", config.FirstActivationIsUpdate}});
}

void LocalMetrics::ReportEvent(const std::string& name, const std::string& parametersJson) {
    m_backstage.Calls.Write(MetricsService, "event", EventFields(name, parametersJson));
}

void LocalMetrics::ReportProfileAttribute(const std::string& name, const std::string& value) {
    m_backstage.Calls.Write(MetricsService, "profile_attribute", {{"name", name}, {"value", value}});
}

void LocalMetrics::ReportExternalAttribution(const std::string& conversionData) {
    m_backstage.Calls.Write(MetricsService, "external_attribution", {{"data", conversionData}});
}

void LocalMetrics::Flush() {
    m_backstage.Calls.Write(MetricsService, "flush");
}

// App analytics

void LocalAppAnalytics::CheckDependencies(std::function<void(Status)> done) {
    // The callback is dropped, not queued, so clearing `Hangs` later brings no answer to this
    // check.
    if (Hangs) return;
    // Read at the call, so a behaviour set before the answer arrives counts only for the next
    // check.
    const bool available = m_backstage.Behaviour.Get("app_analytics") == "ok";
    m_backstage.Later(
        [done = std::move(done), available] { done(available ? Status::Available : Status::Unavailable); });
}

void LocalAppAnalytics::SetCollectionEnabled(bool enabled) {
    m_backstage.Calls.Write(AppAnalyticsService, "collection", {{"enabled", enabled}});
}

void LocalAppAnalytics::SetConsent(AdConsent granted) {
    m_backstage.Calls.Write(AppAnalyticsService, "consent",
                            {{"ad_storage", granted.Storage},
                             {"ad_personalization", granted.Personalization},
                             {"ad_user_data", granted.UserData}});
}

void LocalAppAnalytics::LogEvent(const std::string& name, const Platform::EventParameters& parameters) {
    m_backstage.Calls.Write(AppAnalyticsService, "event", EventFields(name, Platform::ToJsonText(parameters)));
}

// Attribution

void LocalAttribution::SetHost(const std::string& prefix, const std::string& host) {
    m_backstage.Calls.Write(AttributionService, "set_host", {{"prefix", prefix}, {"host", host}});
}

void LocalAttribution::SetOutOfStore(const std::string& source) {
    m_backstage.Calls.Write(AttributionService, "out_of_store", {{"source", source}});
}

// The developer key is neither kept nor written, as the journal must hold no secrets. A second
// call replaces the listener.
void LocalAttribution::Init(const std::string&, Listener& listener) {
    m_listener = &listener;
}

void LocalAttribution::Unsubscribe(Listener& listener) {
    // A listener that has been replaced can't remove its successor.
    if (m_listener == &listener) m_listener = nullptr;
}

void LocalAttribution::CollectConsentData(bool on) {
    m_backstage.Calls.Write(AttributionService, "collect_consent_data", {{"enabled", on}});
}

void LocalAttribution::Start() {
    m_backstage.Calls.Write(AttributionService, "start");
    // The listener is looked up on delivery, so `Init` may still follow `Start` within the frame.
    // The answer holds `this`, which must live until then.
    m_backstage.Later([this] { SendConversionData(); });
}

void LocalAttribution::SendConversionData() {
    // Leaves before the install time is stored, so a start without a listener doesn't use up the
    // first launch.
    if (!m_listener) return;
    // Must be asked before the key is written below. A second start, even in the same run, gives
    // false with the same install time.
    const bool firstLaunch = !Prefs().Has(InstallTimeKey);
    if (firstLaunch) Prefs().SetString(InstallTimeKey, UtcNowText());

    Json data = {{"is_first_launch", firstLaunch}, {"install_time", Prefs().GetString(InstallTimeKey)}};
    // Read anew at each start and not stored with the install. "spring" adds both members; an
    // empty text adds neither.
    if (const std::string& campaign = m_backstage.Behaviour.Get("campaign"); !campaign.empty()) {
        data["campaign"] = campaign;
        data["media_source"] = "local";
    }
    m_listener->onConversionDataSuccess(data.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const Platform::EventParameters& parameters) {
    m_backstage.Calls.Write(AttributionService, "ad_revenue",
                            {{"network", revenue.Network},
                             {"mediation", revenue.Mediation},
                             {"currency", revenue.Currency},
                             {"revenue", revenue.Amount},
                             {"params", Parsed(Platform::ToJsonText(parameters))}});
}

void LocalAttribution::SendEvent(const std::string& name, const Platform::EventParameters& parameters) {
    m_backstage.Calls.Write(AttributionService, "event", EventFields(name, Platform::ToJsonText(parameters)));
}

void LocalAttribution::WriteLog(const std::string& topic, const std::string& text) {
    // Goes to the log alone, not to the journal, and only after `SetDebug(true)`.
    if (m_debug) Log::Info("Attribution: {}: {}", topic, text);
}

}  // namespace StandIns
