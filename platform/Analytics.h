#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Interface.h"

namespace Platform {

/// An event's parameters, in the order in which they are sent.
using EventValue = std::variant<std::nullptr_t, bool, int, double, std::string>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

/// As a JSON object.
std::string ToJsonText(const EventParameters& parameters);

/// The service that takes the game's named events.
class Metrics : public Interface {
public:
    struct Config {
        std::string ApiKey;
        bool ReportFatalErrors = false, SendData = false, TrackLocation = false, Logs = false;
        bool FirstActivationIsUpdate = false;
        int SessionTimeout = 0;  // seconds
    };

    virtual void Activate(const Config& config) = 0;
    virtual void ReportEvent(const std::string& name, const std::string& parametersJson) = 0;
    virtual void ReportProfileAttribute(const std::string& name, const std::string& value) = 0;
    /// Takes the attribution service's conversion data as it came.
    virtual void ReportExternalAttribution(const std::string& conversionData) = 0;
    /// Sends what is buffered now.
    virtual void Flush() = 0;
};

/// The service that hears of paid impressions, as far as the player's consent allows.
class AppAnalytics : public Interface {
public:
    enum class Status { Available, Unavailable };

    struct AdConsent {
        bool Storage = false, Personalization = false, UserData = false;
    };

    /// Checks what the service needs, and mends it if it can. Answers on a later frame.
    virtual void CheckDependencies(std::function<void(Status)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetConsent(AdConsent granted) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

/// The service that knows which campaign brought the player, and what the player has earned it.
class Attribution : public Interface {
public:
    /// Hears on a later frame than `Start`. The data are JSON texts.
    class Listener {
    public:
        virtual void onConversionDataSuccess(const std::string& data) = 0;
        virtual void onConversionDataFail(const std::string& error) = 0;
        virtual void onAppOpenAttribution(const std::string& data) = 0;
        virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

    protected:
        ~Listener() = default;
    };

    struct AdRevenue {
        std::string Network, Mediation, Currency;
        double Amount = 0;
    };

    virtual void SetHost(const std::string& prefix, const std::string& host) = 0;
    /// Names where the game was installed from, when that is not the system's store.
    virtual void SetOutOfStore(const std::string& source) = 0;
    virtual void SetDebug(bool on) = 0;
    virtual void Init(const std::string& developerKey, Listener& listener) = 0;
    /// A listener calls this before it is destroyed.
    virtual void Unsubscribe(Listener& listener) = 0;
    /// Lets it read the choices that the consent service has stored.
    virtual void CollectConsentData(bool on) = 0;
    virtual void Start() = 0;

    virtual void LogAdRevenue(const AdRevenue& revenue, const EventParameters& parameters) = 0;
    virtual void SendEvent(const std::string& name, const EventParameters& parameters) = 0;
    /// The service's own log.
    virtual void WriteLog(const std::string& topic, const std::string& text) = 0;
};

}  // namespace Platform
