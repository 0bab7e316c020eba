/*
 * Runs the mediation service from its start to the end of each advert, and passes the results on
 * as events. Init stores the settings, subscribes and starts the service; the success callback
 * creates the adverts and asks for the first loads. From then on the callbacks keep the cycle
 * going: a full-screen advert that closes or fails to display leads to the next load, and a failed
 * load to a delayed retry. The full-screen pointers are null until the service has started, so the
 * methods that load or show those adverts test them first.
 */
#include "publisher/AdsHelper/MediationComp.h"

#include "publisher/AnalyticsHelper/AnalyticsManager.h"
#include "publisher/Services.h"

namespace Velmora {

namespace {

constexpr double StartRetryDelay = 10, LoadRetryDelay = 5;  // seconds
constexpr const char* MediationInit = "MediationInit";

}  // namespace

// Starting

void MediationComp::Init(const VelmoraCustomSettings& settings) {
    // Stored first, because TryToInit, its retries and the later creation of the adverts all read
    // the settings from this member.
    m_customSettings = settings;
    Platform::Mediation& mediation = Services().GetMediation();
    if (m_debugLogsOn && m_debugTestSuiteOn) mediation.SetMetadata("is_test_suite", "enable");
    // Subscribing comes before the start, so that a result reported at once still finds its
    // listener.
    mediation.Subscribe(*this);
    mediation.SetAdaptersDebug(m_debugLogsOn);
    TryToInit();
    Trace("Trying to call validate integration");
    if (m_debugLogsOn) mediation.ValidateIntegration();
}

// Called by Init and again by the timer in SdkInitializationFailedEvent. It is separate from Init
// so that a retry does not subscribe a second time.
void MediationComp::TryToInit() {
    Trace("Try to init");
    Services().GetMediation().Start(m_customSettings.mediationKey);
}

void MediationComp::SdkInitializationFailedEvent(const AdError& error) {
    Log::Error("[Velmora] I got SdkInitializationFailedEvent {}: {}", error.Code, error.Message);
    // The exchange sets the flag and returns its old value, so only the first failure reaches
    // analytics: three failed starts give three error lines but one event.
    if (!std::exchange(m_sdkFailedToInitSent, true)) {
        AnalyticsManager::CustomEvent(MediationInit, {{"init_failed", error.Message}});
    }
    CallAfter(StartRetryDelay, [this] { TryToInit(); });
}

// The adverts have to be created before the load calls at the end, since LoadInter and
// LoadRewarded skip an advert that is still null.
void MediationComp::SdkInitializationCompletedEvent() {
    Platform::Mediation& mediation = Services().GetMediation();
    Trace("I got SdkInitializationCompletedEvent");
    if (m_debugLogsOn && m_debugTestSuiteOn) mediation.OpenTestSuite();

    m_interstitialAd = mediation.CreateInterstitial(
        m_customSettings.InterstitialID,
        {.Loaded = WhileAlive(this, &MediationComp::Interstitial_OnAdLoaded),
         .Displayed = WhileAlive(this, &MediationComp::Interstitial_OnAdDisplayed),
         .Closed = WhileAlive(this, &MediationComp::Interstitial_OnAdClosedEvent),
         .LoadFailed = WhileAlive(this, &MediationComp::Interstitial_OnAdLoadFailed),
         .DisplayFailed = WhileAlive(this, &MediationComp::Interstitial_OnAdDisplayFailedEvent)});
    m_rewardedAd = mediation.CreateRewarded(
        m_customSettings.RewardedID, {.Loaded = WhileAlive(this, &MediationComp::Rewarded_OnAdLoaded),
                                      .Displayed = WhileAlive(this, &MediationComp::Rewarded_OnAdDisplayed),
                                      .Rewarded = WhileAlive(this, &MediationComp::Rewarded_OnAdRewarded),
                                      .Closed = WhileAlive(this, &MediationComp::Rewarded_OnAdClosed),
                                      .LoadFailed = WhileAlive(this, &MediationComp::Rewarded_OnAdLoadFailed),
                                      .DisplayFailed = WhileAlive(this, &MediationComp::Rewarded_OnAdDisplayFailed)});

    LoadInter();
    LoadRewarded();
    if (m_customSettings.bUseBanners) LoadBannerFirstTime();
    AnalyticsManager::CustomEvent(MediationInit, {{"init_success", ""}});
}

void MediationComp::OnImpression(const Platform::Impression& impression) {
    Trace(fmt::format("I got ImpressionDataReadyEvent allData: {} {} {} {} {} {}", impression.Network,
                      impression.AdUnitId, impression.AdUnitName, impression.Format, impression.Country,
                      impression.Revenue.value_or(0)));
}

// Unsubscribes before releasing the adverts, so that no service event arrives at a component that
// has already let them go.
void MediationComp::OnDestroy() {
    Services().GetMediation().Unsubscribe(*this);
    m_rewardedAd.reset();
    m_interstitialAd.reset();
    m_bannerAd.reset();
}

bool MediationComp::IsReady(EAdType type) const {
    if (type == EAdType::BANNER) return false;
    // Any type other than INTER means the rewarded advert here, so a new advert type would need
    // its own case above.
    const auto& ad = type == EAdType::INTER ? m_interstitialAd : m_rewardedAd;
    // A null advert, as before the service has started, counts as not ready.
    return ad && ad->IsReady();
}

// Rewarded adverts

void MediationComp::LoadRewarded() {
    Trace("I called LoadRewarded");
    // Before the service has started, a call does no more than trace;
    // SdkInitializationCompletedEvent makes the first real request.
    if (m_rewardedAd) m_rewardedAd->Load();
}

void MediationComp::ShowRewarded() {
    if (IsReady(EAdType::REWARDED)) m_rewardedAd->Show();
}

void MediationComp::Rewarded_OnAdLoaded(const AdDetails& details) {
    Trace("Rewarded_OnAdLoaded", details);
    m_onAdLoaded(EAdType::REWARDED);
}

void MediationComp::Rewarded_OnAdLoadFailed(const AdError& error) {
    Trace("Rewarded_OnAdLoadFailed", error);
    // No event tells listeners of a failed load. A retry that fails comes back here and sets the
    // next timer, so the attempts stay about five seconds apart instead of following each other at
    // once.
    CallAfter(LoadRetryDelay, [this] { LoadRewarded(); });
}

void MediationComp::Rewarded_OnAdDisplayed(const AdDetails& details) {
    Trace("Rewarded_OnAdDisplayed", details);
}

// Listeners get the error details before the false result that ends the request. The next load
// comes last, once they have dealt with the end of this advert.
void MediationComp::Rewarded_OnAdDisplayFailed(const AdDetails& details, const AdError& error) {
    Trace("Rewarded_OnAdDisplayFailed", error);
    e_onDisplayAdError(details, error, EAdType::REWARDED);
    e_onFinishAds(false);
    LoadRewarded();
}

// Nothing is loaded here, because Rewarded_OnAdClosed asks for the next advert. A listener that
// takes one call as the final result must keep the first, or the false of the close would replace
// the true.
void MediationComp::Rewarded_OnAdRewarded(const AdDetails& details) {
    Trace(fmt::format("I got Rewarded_OnAdRewarded {} {} {}", details.Network, details.AdUnitId, details.Format));
    e_onFinishAds(true);
}

void MediationComp::Rewarded_OnAdClosed(const AdDetails& details) {
    Trace("Rewarded_OnAdClosed", details);
    e_onFinishAds(false);
    LoadRewarded();
}

// Interstitials

void MediationComp::LoadInter() {
    Trace("I called LoadInter");
    if (m_interstitialAd) m_interstitialAd->Load();
}

void MediationComp::ShowInter() {
    if (IsReady(EAdType::INTER)) m_interstitialAd->Show();
}

void MediationComp::Interstitial_OnAdLoaded(const AdDetails& details) {
    Trace("Interstitial_OnAdReadyEvent", details);
    m_onAdLoaded(EAdType::INTER);
}

void MediationComp::Interstitial_OnAdLoadFailed(const AdError& error) {
    Trace("Interstitial_OnAdLoadFailed", error);
    CallAfter(LoadRetryDelay, [this] { LoadInter(); });
}

void MediationComp::Interstitial_OnAdDisplayed(const AdDetails& details) {
    Trace("Interstitial_OnAdDisplayed", details);
}

// Raises the dismissal as well as the error, so that code waiting only for the interstitial's end
// can go on.
void MediationComp::Interstitial_OnAdDisplayFailedEvent(const AdDetails& details, const AdError& error) {
    Trace("Interstitial_OnAdDisplayFailedEvent", error);
    e_onDisplayAdError(details, error, EAdType::INTER);
    e_onInterDismissed();
    LoadInter();
}

void MediationComp::Interstitial_OnAdClosedEvent(const AdDetails& details) {
    Trace("Interstitial_OnAdClosedEvent", details);
    e_onInterDismissed();
    LoadInter();
}

// The banner

void MediationComp::LoadBannerFirstTime() {
    // The preference can only hold a banner back. With displayBannersOnLoad true, a stored 1 turns
    // DisplayOnLoad off and a missing value counts as 0; with it false, the preference makes no
    // difference.
    const Platform::BannerConfig config{
        .AtTop = m_customSettings.useTopBannerPosition,
        .DisplayOnLoad = m_customSettings.displayBannersOnLoad && Prefs().GetInt(DisplayBannerOnLoadKey, 0) != 1,
        .RespectSafeArea = m_customSettings.useTopBannerPosition};
    m_bannerAd = Services().GetMediation().CreateBanner(
        m_customSettings.BannerID, config,
        {.Loaded = WhileAlive(this, &MediationComp::BannerOnAdLoadedEvent),
         .LoadFailed = WhileAlive(this, &MediationComp::BannerOnAdLoadFailedEvent)});
    m_bannerAd->Load();
}

void MediationComp::ToggleBanner(bool show) {
    // A request made while there is no banner is dropped, not remembered for the next one.
    if (m_bannerAd) show ? m_bannerAd->Show() : m_bannerAd->Hide();
}

void MediationComp::BannerOnAdLoadedEvent(const AdDetails& details) {
    Trace("BannerOnAdLoadedEvent", details);
    // Set before listeners are told and not cleared afterwards. It decides whether a later load
    // failure rebuilds the banner or is only traced.
    m_isBannerLoadedOnce = true;
    m_onBannerAdLoaded(details);
}

void MediationComp::BannerOnAdLoadFailedEvent(const AdError& error) {
    Trace("BannerOnAdLoadFailedEvent", error);
    if (m_isBannerLoadedOnce) return;  // the service goes on refreshing it
    m_bannerAd.reset();
    // Until the timer fires there is no banner object, so ToggleBanner has no effect. The retry
    // creates a new one and reads the preference again, so a change made in the meantime counts.
    CallAfter(LoadRetryDelay, [this] { LoadBannerFirstTime(); });
    Log::Info("[Velmora] I try to load banner again");
}

// Debug logs

void MediationComp::Trace(std::string_view text) const {
    // The switch is tested here, after callers have built their text, so the formatting is done
    // even with the debug logs off.
    if (m_debugLogsOn) Log::Info("[Velmora] {}", text);
}

void MediationComp::Trace(std::string_view handler, const AdDetails& details) const {
    Trace(fmt::format("I got {} With AdInfo {} {} {}", handler, details.Network, details.AdUnitId, details.Format));
}

void MediationComp::Trace(std::string_view handler, const AdError& error) const {
    Trace(fmt::format("I got {} With Error {}: {}", handler, error.Code, error.Message));
}

}  // namespace Velmora
