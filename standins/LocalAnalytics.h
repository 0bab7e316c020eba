#pragma once

#include "platform/Analytics.h"
#include "standins/Backstage.h"

namespace StandIns {

/// Writes what it is told to the journal.
class LocalMetrics final : public Platform::Metrics {
public:
    explicit LocalMetrics(Backstage& backstage) : m_backstage(backstage) {}

    void Activate(const Config& config) override;
    void ReportEvent(const std::string& name, const std::string& parametersJson) override;
    void ReportProfileAttribute(const std::string& name, const std::string& value) override;
    void ReportExternalAttribution(const std::string& conversionData) override;
    void Flush() override;

private:
    Backstage& m_backstage;
};

/// Does the same, once its dependency check has followed the behaviour "app_analytics".
class LocalAppAnalytics final : public Platform::AppAnalytics {
public:
    /// The check never answers.
    bool Hangs = false;

    explicit LocalAppAnalytics(Backstage& backstage) : m_backstage(backstage) {}

    void CheckDependencies(std::function<void(Status)> done) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetConsent(AdConsent granted) override;
    void LogEvent(const std::string& name, const Platform::EventParameters& parameters) override;

private:
    Backstage& m_backstage;
};

/// Answers each start with conversion data. The first start on a data folder counts as the install, and its campaign
/// is the behaviour "campaign".
class LocalAttribution final : public Platform::Attribution {
public:
    explicit LocalAttribution(Backstage& backstage) : m_backstage(backstage) {}

    void SetHost(const std::string& prefix, const std::string& host) override;
    void SetOutOfStore(const std::string& source) override;
    void SetDebug(bool on) override { m_debug = on; }
    void Init(const std::string& developerKey, Listener& listener) override;
    void Unsubscribe(Listener& listener) override;
    void CollectConsentData(bool on) override;
    void Start() override;

    void LogAdRevenue(const AdRevenue& revenue, const Platform::EventParameters& parameters) override;
    void SendEvent(const std::string& name, const Platform::EventParameters& parameters) override;
    void WriteLog(const std::string& topic, const std::string& text) override;

private:
    void SendConversionData();

    Backstage& m_backstage;
    Listener* m_listener = nullptr;
    bool m_debug = false;
};

}  // namespace StandIns
