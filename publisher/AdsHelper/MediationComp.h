#pragma once

#include <memory>

#include "platform/Mediation.h"
#include "publisher/AdsHelper/AdInfo.h"
#include "publisher/AdsHelper/VelmoraCustomSettings.h"
#include "publisher/Prelude.h"

namespace Velmora {

/// The adapter of the mediation service: starts it, keeps one advert of each kind loaded, and reports their ends.
/// Whatever fails to start or to load is tried again, without limit.
class MediationComp : public Component, private Platform::Mediation::Listener {
public:
    /// While this preference is 1, a loaded banner stays hidden until it is asked for.
    static constexpr const char* DisplayBannerOnLoadKey = "displayBannerOnLoad";

    bool m_debugLogsOn = false;
    /// Together with the debug logs: opens the service's test suite.
    bool m_debugTestSuiteOn = false;

    /// True for a reward; false for the close, which follows a reward too, and for a failure to display.
    Event<bool> e_onFinishAds;
    Event<const Platform::AdDetails&, const Platform::AdError&, EAdType> e_onDisplayAdError;
    /// An interstitial was closed, or failed to display.
    Event<> e_onInterDismissed;
    Event<EAdType> m_onAdLoaded;
    Event<const Platform::AdDetails&> m_onBannerAdLoaded;

    void Init(const VelmoraCustomSettings& settings);
    void TryToInit();

    /// Never true for a banner.
    bool IsReady(EAdType type) const;
    /// These do nothing without a loaded advert.
    void ShowRewarded();
    void ShowInter();
    void ToggleBanner(bool show);

    void LoadRewarded();
    void LoadInter();
    void LoadBannerFirstTime();

private:
    using AdDetails = Platform::AdDetails;
    using AdError = Platform::AdError;

    void OnDestroy() override;

    void SdkInitializationCompletedEvent() override;
    void SdkInitializationFailedEvent(const AdError& error) override;
    void OnImpression(const Platform::Impression& impression) override;

    void Rewarded_OnAdLoaded(const AdDetails& details);
    void Rewarded_OnAdLoadFailed(const AdError& error);
    void Rewarded_OnAdDisplayed(const AdDetails& details);
    void Rewarded_OnAdDisplayFailed(const AdDetails& details, const AdError& error);
    void Rewarded_OnAdRewarded(const AdDetails& details);
    void Rewarded_OnAdClosed(const AdDetails& details);

    void Interstitial_OnAdLoaded(const AdDetails& details);
    void Interstitial_OnAdLoadFailed(const AdError& error);
    void Interstitial_OnAdDisplayed(const AdDetails& details);
    void Interstitial_OnAdDisplayFailedEvent(const AdDetails& details, const AdError& error);
    void Interstitial_OnAdClosedEvent(const AdDetails& details);

    void BannerOnAdLoadedEvent(const AdDetails& details);
    void BannerOnAdLoadFailedEvent(const AdError& error);

    void Trace(std::string_view text) const;
    void Trace(std::string_view handler, const AdDetails& details) const;
    void Trace(std::string_view handler, const AdError& error) const;

    VelmoraCustomSettings m_customSettings;
    bool m_isBannerLoadedOnce = false, m_sdkFailedToInitSent = false;
    std::unique_ptr<Platform::FullScreenAd> m_rewardedAd, m_interstitialAd;
    std::unique_ptr<Platform::BannerAd> m_bannerAd;
};

}  // namespace Velmora
