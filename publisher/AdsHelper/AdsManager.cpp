/*
 * Runs the adverts from consent to cooldown. The consent flow's answer leads to InitInternal,
 * which loads the pacing record, starts the mediation adapter and listens to it. Requests then
 * pass through ShowIfLoaded, which keeps one pending callback and one record of the current
 * advert, and the adapter's events come back to EndAd, which clears both. The pacing reads the
 * play clock, and the record of it is stored when the game loses focus.
 */
#include "publisher/AdsHelper/AdsManager.h"

#include "publisher/AdsHelper/MediationComp.h"
#include "publisher/AdsHelper/TermsAndPrivacyPolicyFlow.h"
#include "publisher/AnalyticsHelper/AFAttributionSetup.h"
#include "publisher/AnalyticsHelper/AnalyticsManager.h"
#include "publisher/AnalyticsHelper/AppAnalyticsComp.h"
#include "publisher/AnalyticsHelper/PlaytimeDataSaver.h"
#include "publisher/Services.h"

namespace Velmora {

namespace {

constexpr double PingTimeout = 3;  // seconds

}  // namespace

// Start-up

void AdsManager::OnCreate() {
    // Without a successful registration the adapter stays unset, and IsLoaded then answers false
    // for every kind.
    if (Register()) m_mediationComp = Owner().Get<MediationComp>();
}

void AdsManager::OnStart() {
    if (!m_initializeOnStart) return;
    m_termsFlow = Owner().Get<TermsAndPrivacyPolicyFlow>();
    if (!m_termsFlow) return LogError("[Velmora] AdsManager has no consent flow, so no service is started!");
    // Subscribed before the flow starts, so that an answer given from within StartFlow is heard
    // too.
    m_termsFlow->e_onTermsAccepted.Subscribe(this, &AdsManager::OnTermsFlowAcceptedEvent);
    m_termsFlow->StartFlow();
}

void AdsManager::OnTermsFlowAcceptedEvent(bool hasConsent) {
    if (m_debugLogsOn) Log::Warning("ON TERMS AND ATT FLOW RESULT: {}", hasConsent);
    // The answer is passed on before InitInternal starts the adapter and before analytics is
    // started below. A refusal takes the same path: it changes what the services are told, not
    // whether they are started.
    Services().GetMediation().SetConsent(hasConsent);
    AppAnalyticsComp::SetConsentValues(hasConsent);
    InitInternal();

    if (!AnalyticsManager::Exist()) {
        Log::Error("[Velmora] Error in initializing Analytics! It doesn't exist on Scene!");
    } else if (AnalyticsManager::Instance().m_useAutoInit) {
        AnalyticsManager::Instance().Init();
    }
}

void AdsManager::InitInternal() {
    Log::Info("[Velmora] Init internal");
    // A stored record already carries what is left of the opening cooldown, so a fresh one is
    // started only when there is no record.
    if (const auto saved = AFAttributionSetup::ICD_SAVED()) {
        m_icd = *saved;
    } else {
        ValidateICDData();
    }
    m_lastVideoAdShown = 0;

    if (MediationComp* mediation = m_mediationComp) {
        mediation->Init(LoadVelmoraCustomSettings());
        mediation->e_onFinishAds.Toggle(true, this, &AdsManager::Mediation_OnFinishAdsEvent);
        mediation->m_onAdLoaded.Toggle(true, this, &AdsManager::Mediation_OnAdLoadedEvent);
        mediation->e_onInterDismissed.Toggle(true, this, &AdsManager::Mediation_OnInterDismissedEvent);
        mediation->e_onDisplayAdError.Toggle(true, this, &AdsManager::Mediation_OnErrorEvent);
        mediation->m_onBannerAdLoaded.Toggle(true, this, &AdsManager::Mediation_OnBannerAdLoadedEvent);
    }
    // Set before the event, so that a listener that asks Ready gets true.
    m_ready = true;
    e_onAdsManagerInitialized();
}

bool AdsManager::Ready() {
    return s_instance && s_instance->m_ready;
}

VelmoraCustomSettings AdsManager::LoadVelmoraCustomSettings() {
    return VelmoraCustomSettings::Load(SETTINGS_FILE_NAME);
}

AdsManager* AdsManager::Required() {
    if (!s_instance) Log::Error("[Velmora] Ads Manager doesn't exist!");
    return s_instance;
}

// Requests

EResultCode AdsManager::ShowRewarded(Object* caller, Callback onFinishAds, const std::string& placement) {
    AdsManager* ads = Required();
    if (!ads) return EResultCode::ERROR;
    const EResultCode result = ads->ShowIfLoaded(EAdType::REWARDED, caller, std::move(onFinishAds), placement);
    // Only a missing rewarded advert starts the check; a missing interstitial doesn't.
    if (result == EResultCode::NOT_LOADED) ads->Ping();
    return result;
}

EResultCode AdsManager::ShowInter(Object* caller, Callback onAdDismissed, const std::string& placement) {
    AdsManager* ads = Required();
    if (!ads) return EResultCode::ERROR;
    // The switch and the pacing are tested before loading, so NOT_LOADED means that an
    // interstitial was allowed but missing. ShowInterWithSubstitution relies on this: it must not
    // turn a refusal into a rewarded advert.
    if (!ads->m_intersOn) return EResultCode::ADS_FREE;
    if (!ads->m_icd.IsShowConditionsMet(ads->m_lastVideoAdShown)) return EResultCode::ON_COOLDOWN;
    return ads->ShowIfLoaded(EAdType::INTER, caller, std::move(onAdDismissed), placement);
}

EResultCode AdsManager::ShowInterForced(Object* caller, Callback onAdDismissed, const std::string& placement) {
    if (!s_instance) return EResultCode::ERROR;
    return s_instance->ShowIfLoaded(EAdType::INTER, caller, std::move(onAdDismissed), placement);
}

bool AdsManager::ShowRewardedWithSubstitution(Object* caller, const Callback& callback, const std::string& placement) {
    if (!caller) return false;
    EResultCode result = ShowRewarded(caller, callback, placement);
    // The substitute ignores the pacing and the switch for interstitials. Its dismissal gives the
    // callback true, which the caller can't tell from an earned reward. The placement "shop" is
    // reported as "shop_i".
    if (result == EResultCode::NOT_LOADED) result = ShowInterForced(caller, callback, placement + "_i");
    return result == EResultCode::OK;
}

bool AdsManager::ShowInterWithSubstitution(Object* caller, const Callback& callback, const std::string& placement) {
    if (!caller) return false;
    EResultCode result = ShowInter(caller, callback, placement);
    // Here the substitute is a rewarded advert, so the callback can get false when the player
    // leaves it early.
    if (result == EResultCode::NOT_LOADED) result = ShowRewarded(caller, callback, placement + "_r");
    return result == EResultCode::OK;
}

bool AdsManager::HasLoadedAd(EAdType type, bool checkConditionsMet) {
    const AdsManager* ads = s_instance;
    if (!ads || !ads->IsLoaded(type)) return false;
    // The flag has no effect on other kinds, since only interstitials are paced.
    if (type != EAdType::INTER || !checkConditionsMet) return true;
    return ads->m_intersOn && ads->m_icd.IsShowConditionsMet(ads->m_lastVideoAdShown);
}

void AdsManager::SetCallback(Callback callback, Object* caller) {
    m_callbackPending = {caller, std::move(callback)};
}

bool AdsManager::IsLoaded(EAdType type) const {
    return m_mediationComp && m_mediationComp->IsReady(type);
}

EResultCode AdsManager::ShowIfLoaded(EAdType type, Object* caller, Callback callback, const std::string& placement) {
    // Leaves before anything is stored, so a request that finds no advert doesn't disturb the
    // callback and record of an earlier one.
    if (!IsLoaded(type)) return EResultCode::NOT_LOADED;
    SetCallback(std::move(callback), caller);
    ShowAdInner(type, placement);
    return EResultCode::OK;
}

void AdsManager::ShowAdInner(EAdType type, const std::string& placement) {
    const AdInfo info{placement, type};
    // Recorded before the listeners and the adapter are called, because the handlers for errors,
    // endings and the connectivity check read it. The listeners get the local copy, which stays
    // valid if the record is cleared meanwhile.
    m_currentAdInfo = info;
    e_onAdAvailable(info);
    e_onAdStarted(info);
    if (type == EAdType::INTER) m_mediationComp->ShowInter();
    if (type == EAdType::REWARDED) m_mediationComp->ShowRewarded();
}

// What the adapter reports

void AdsManager::EndAd(bool result) {
    // All is taken first, because the callback may ask for the next advert.
    const std::optional<AdInfo> ended = std::exchange(m_currentAdInfo, std::nullopt);
    const Engine::Callback<bool> callback = std::exchange(m_callbackPending, {});
    // Read before the call, because the callback may itself destroy the object that asked, and
    // that is no reason for the warning.
    const bool callerGone = callback.Expired();

    callback(result);
    if (callerGone && ended) Log::Warning("[Velmora] Ads Instigator was destroyed or nulled");
    if (!ended) return;
    // Rewarded adverts come through here as well, so they too put off the next interstitial. The
    // restart precedes the event, so listeners that ask for the cooldown see the new one.
    RestartInterCooldown();
    e_onAdShown(*ended);
}

void AdsManager::Mediation_OnFinishAdsEvent(bool isFinished) {
    if (m_currentAdInfo) {
        // The close that follows a reward must not end an interstitial that the reward's callback has started.
        if (m_currentAdInfo->AdType != EAdType::REWARDED) return;
        // Written into the record before EndAd takes it, so that the listeners of e_onAdShown
        // learn how the advert ended.
        m_currentAdInfo->Availability = isFinished ? "watched" : "canceled";
    }
    EndAd(isFinished);
}

void AdsManager::Mediation_OnInterDismissedEvent() {
    EndAd(true);
    // EndAd restarts the cooldown only when an advert is on record; a dismissal restarts it in any
    // case.
    RestartInterCooldown();
}

void AdsManager::Mediation_OnErrorEvent(const Platform::AdDetails& details, const Platform::AdError& error,
                                        EAdType type) {
    // This only reports: the record and the pending callback stay as they are. The placement is
    // copied so that it outlives the record if a listener causes that to be cleared.
    if (m_currentAdInfo) e_onAdDisplayError(&details, &error, type, std::string(m_currentAdInfo->Placement));
}

void AdsManager::Mediation_OnAdLoadedEvent(EAdType type) {
    e_onNewAdLoaded(type);
}

void AdsManager::Mediation_OnBannerAdLoadedEvent(const Platform::AdDetails&) {
    // A banner that finishes loading after CancelAllAds has disabled banners is not announced.
    if (m_canShowBanner) e_onBannerShown();
}

// The connectivity check

void AdsManager::Ping() {
    // Without a network the answer is already known, so no request is sent.
    if (!NetworkReachable()) return OnPingComplete(false);

    const Platform::HttpRequest request{
        .Method = Platform::HttpRequest::Verb::Head, .Url = m_pingAddress, .TimeoutSeconds = PingTimeout};
    GetDevice().GetHttp().Send(request, WhileAlive(this, &AdsManager::OnPingAnswered));
}

void AdsManager::OnPingAnswered(const Platform::HttpResponse& response) {
    // Whatever else went wrong, a time-out included, counts as no connection.
    const bool connected = response.Result == Platform::HttpResponse::Outcome::Success;
    if (!connected) Log::Warning("[Velmora] Some problem with connection.");
    OnPingComplete(connected);
}

void AdsManager::OnPingComplete(bool hasInternet) {
    // The result goes out only if an advert is on record by now, such as the interstitial that
    // ShowRewardedWithSubstitution started after the rewarded one was missing. The event then
    // carries that advert's placement and kind.
    if (!m_currentAdInfo) return;
    m_currentAdInfo->Availability = "not_available";
    m_currentAdInfo->HasInternet = hasInternet;
    e_onAdAvailable(AdInfo(*m_currentAdInfo));
}

// Switches

void AdsManager::CancelAllAds(bool disableInters, bool disableBanners) {
    AdsManager* ads = Required();
    if (!ads) return;
    // Nothing in this class sets this flag or m_canShowBanner back to true.
    if (disableInters) ads->m_intersOn = false;
    if (disableBanners) {
        ads->m_canShowBanner = false;
        Prefs().SetInt(MediationComp::DisplayBannerOnLoadKey, 0);
        ToggleBanner(false);
    }
}

void AdsManager::ToggleBanner(bool show) {
    const AdsManager* ads = Required();
    // Once banners are disabled, a request to show one reaches the adapter as a request to hide
    // it.
    if (ads && ads->m_mediationComp) ads->m_mediationComp->ToggleBanner(show && ads->m_canShowBanner);
}

bool AdsManager::CanShowBanner() {
    return s_instance && s_instance->m_canShowBanner;
}

// Pacing

float AdsManager::CooldownLeft() {
    const AdsManager* ads = s_instance;
    if (!ads) return -1;
    const float now = PlaytimeDataSaver::TimeUnscaled();
    // The longer of the two opening cooldowns counts, and until it has passed the time since the
    // last advert is ignored. With 60 and 30 seconds, the answer at 20 is 40. Later, with 45
    // between adverts and the last one at 100, it is 25 at 120 and 0 from 145 on.
    const float opening = std::max(ads->m_icd.generalCooldownPlaytimeRemained, float(ads->m_icd.cooldownSession));
    if (now <= opening) return opening - now;
    return std::max(ads->m_lastVideoAdShown + float(ads->m_icd.cooldownBetween) - now, 0.f);
}

int AdsManager::GetSessionCooldown() {
    return s_instance ? s_instance->m_icd.cooldownSession : 0;
}

int AdsManager::GetCooldownBetweenInters() {
    return s_instance ? s_instance->m_icd.cooldownBetween : 0;
}

void AdsManager::RestartInterstitialCooldown() {
    if (s_instance) s_instance->RestartInterCooldown();
}

void AdsManager::RestartInterCooldown() {
    m_lastVideoAdShown = PlaytimeDataSaver::TimeUnscaled();
}

void AdsManager::SetTutorialComplete(bool complete) {
    if (!s_instance) return Log::Error("[Velmora] AdsManager doesn't exist!");
    s_instance->m_icd.tutorialCompleted = complete;
}

void AdsManager::UpdateICDData(const std::optional<ICDData>& record) {
    if (!record) return;
    // The whole record is replaced, including the tutorial flag and any running opening cooldown,
    // so the new one has to carry its own.
    m_icd = *record;
    DebugLogCurrentInterConditions();
}

void AdsManager::ValidateICDData() {
    m_icd.StartGeneralCooldown(m_icd.cooldownGeneral, DateTime::UtcNow());
}

void AdsManager::DebugLogCurrentInterConditions() const {
    if (m_debugLogsOn) Log::Info("[Velmora] {}", m_icd.ToString());
}

void AdsManager::OnApplicationFocus(bool focused) {
    // Until InitInternal has run, m_icd may still hold the first-run values, and storing them
    // would overwrite the record of earlier runs.
    if (focused || !m_ready) return;
    // The time played is taken off a copy, because m_icd is compared with the full play clock.
    // From 600 seconds, leaving at 240 stores 360 and leaving again at 300 stores 300; reducing
    // m_icd itself would take the first 240 off twice.
    ICDData forNextRun = m_icd;
    float& remaining = forNextRun.generalCooldownPlaytimeRemained;
    remaining = std::max(remaining - PlaytimeDataSaver::TimeUnscaled(), 0.f);
    AFAttributionSetup::SetICD_SAVED(forNextRun);
}

// Consent

bool AdsManager::IsGDPR() {
    const Platform::Consent::Requirement requirement = Services().GetConsent().PrivacyOptions();
    Log::Warning("[Velmora] Privacy options requirement: {}", Platform::ToString(requirement));
    // Any other answer counts as no.
    return requirement == Platform::Consent::Requirement::Required;
}

void AdsManager::ShowCMPFlow() {
    // The options stay closed until the consent flow has given its first answer and the start-up
    // has followed it.
    if (!Ready()) return;
    Services().GetConsent().ShowPrivacyOptions([](const Platform::Consent::Error& error) {
        if (error) Log::Error("OnPrivacyOptionsFormDissmissed error: {}", *error);
    });
}

}  // namespace Velmora
