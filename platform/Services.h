#pragma once

#include <functional>
#include <string>

#include "platform/Interface.h"

namespace Platform {

class AppAnalytics;
class Attribution;
class Consent;
class Mediation;
class Metrics;
class Notifications;

class Haptics : public Interface {
public:
    virtual void LightImpact() = 0;
};

/// The store's prompt for a rating. Both steps answer on a later frame, with an empty error when they succeed.
class StoreReview : public Interface {
public:
    virtual void Request(std::function<void(std::string error, std::string reviewInfo)> done) = 0;
    virtual void Launch(const std::string& reviewInfo, std::function<void(std::string error)> done) = 0;
};

/// What only a phone or a vendor has.
class Services : public Interface {
public:
    virtual Notifications& GetNotifications() = 0;
    virtual Haptics& GetHaptics() = 0;
    virtual StoreReview& GetStoreReview() = 0;
    virtual Mediation& GetMediation() = 0;
    virtual Consent& GetConsent() = 0;
    virtual Attribution& GetAttribution() = 0;
    virtual Metrics& GetMetrics() = 0;
    virtual AppAnalytics& GetAppAnalytics() = 0;

    /// Delivers the answers that are due. The engine calls it at the start of every frame.
    virtual void Poll() = 0;
};

}  // namespace Platform
