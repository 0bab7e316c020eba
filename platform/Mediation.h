#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Interface.h"

namespace Platform {

/// What the mediation service knows about a loaded advert.
struct AdDetails {
    std::string Network, AdUnitId, Format;
};

struct AdError {
    int Code = 0;
    std::string Message;
};

/// One showing of an advert, and what it paid.
struct Impression {
    std::string Network, AdUnitId, AdUnitName, Format, Country;
    std::optional<double> Revenue;  // US dollars

    bool Paid() const { return Revenue.value_or(0) > 0; }
};

/// An advert's notifications. Each comes on a later frame than its cause, and none once the advert is destroyed.
/// Any may be empty.
struct AdCallbacks {
    std::function<void(const AdDetails&)> Loaded, Displayed, Rewarded, Closed;
    std::function<void(const AdError&)> LoadFailed;
    std::function<void(const AdDetails&, const AdError&)> DisplayFailed;
};

/// A rewarded advert or an interstitial. Showing it uses up what was loaded.
class FullScreenAd : public Interface {
public:
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
};

/// A banner is centred, and adapts its size to the screen's width.
struct BannerConfig {
    bool AtTop = false;
    bool DisplayOnLoad = true;
    bool RespectSafeArea = false;
};

/// Destroying it takes it off the screen.
class BannerAd : public Interface {
public:
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The service that fills advert requests from several networks.
class Mediation : public Interface {
public:
    class Listener {
    public:
        virtual void SdkInitializationCompletedEvent() {}
        virtual void SdkInitializationFailedEvent(const AdError&) {}
        virtual void OnImpression(const Impression&) {}

    protected:
        ~Listener() = default;
    };

    /// What it is called in revenue reports.
    virtual std::string Name() const = 0;

    /// A listener unsubscribes before it is destroyed.
    virtual void Subscribe(Listener& listener) = 0;
    virtual void Unsubscribe(Listener& listener) = 0;

    /// The listeners hear how it went on a later frame.
    virtual void Start(const std::string& appKey) = 0;
    virtual void SetConsent(bool consent) = 0;

    virtual std::unique_ptr<FullScreenAd> CreateRewarded(std::string adUnitId, AdCallbacks callbacks) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateInterstitial(std::string adUnitId, AdCallbacks callbacks) = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner(std::string adUnitId, BannerConfig config,
                                                   AdCallbacks callbacks) = 0;

    // For checking an integration.
    virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
    virtual void SetAdaptersDebug(bool on) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void OpenTestSuite() = 0;
};

}  // namespace Platform
