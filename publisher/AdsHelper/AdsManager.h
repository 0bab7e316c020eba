#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Core/Callback.h"
#include "platform/Http.h"
#include "platform/Mediation.h"
#include "publisher/AdsHelper/AdInfo.h"
#include "publisher/AdsHelper/ICDData.h"
#include "publisher/AdsHelper/VelmoraCustomSettings.h"
#include "publisher/KeptInstance.h"

namespace Velmora {

class MediationComp;
class TermsAndPrivacyPolicyFlow;

/// The game's one way to show adverts. It also starts the publisher's services: consent first, then mediation and
/// analytics. Its object also holds a `MediationComp` and a `TermsAndPrivacyPolicyFlow`, and is kept across scenes.
///
/// A request is answered at once. After OK, the callback later tells how the advert ended, provided that the caller's
/// object still exists.
class AdsManager : public KeptInstance<AdsManager> {
public:
    using Callback = std::function<void(bool)>;

    static constexpr const char* SETTINGS_FILE_NAME = "VelmoraCustomSettings";

    bool m_initializeOnStart = true;
    bool m_debugLogsOn = false;
    /// The pacing of a first run; a stored record or the install's campaign replaces it.
    ICDData m_icd;
    /// The page that is asked for, to tell analytics whether a missing advert was the network's fault.
    std::string m_pingAddress = Assets::Setting("CONNECTIVITY_CHECK_URL");

    static inline Event<> e_onAdsManagerInitialized;
    static inline Event<EAdType> e_onNewAdLoaded;
    /// Before a full-screen advert, and again when a connectivity check ends during one.
    static inline Event<const AdInfo&> e_onAdAvailable;
    static inline Event<const AdInfo&> e_onAdStarted;
    /// A full-screen advert has ended, in whatever way.
    static inline Event<const AdInfo&> e_onAdShown;
    /// The last argument is the placement. Either record may be none.
    static inline Event<const Platform::AdDetails*, const Platform::AdError*, EAdType, const std::string&>
        e_onAdDisplayError;
    static inline Event<> e_onBannerShown;

    /// Consent is settled and the services are starting; adverts may still be loading.
    static bool Ready();
    static VelmoraCustomSettings LoadVelmoraCustomSettings();

    // Requests

    /// Never paced. The callback gets whether the reward was earned.
    static EResultCode ShowRewarded(Object* caller, Callback onFinishAds, const std::string& placement);
    /// Paced. The callback gets true, even if the advert fails to display.
    static EResultCode ShowInter(Object* caller, Callback onAdDismissed, const std::string& placement);
    static EResultCode ShowInter(const std::string& placement) { return ShowInter(nullptr, {}, placement); }
    /// Ignores the pacing rules and `CancelAllAds`.
    static EResultCode ShowInterForced(Object* caller, Callback onAdDismissed, const std::string& placement);
    /// When the kind asked for is not loaded, these show the other, with "_i" or "_r" after the placement.
    /// True when an advert is being shown.
    static bool ShowRewardedWithSubstitution(Object* caller, const Callback& callback, const std::string& placement);
    static bool ShowInterWithSubstitution(Object* caller, const Callback& callback, const std::string& placement);
    /// With `checkConditionsMet`, an interstitial also has to be switched on and allowed by the pacing rules.
    static bool HasLoadedAd(EAdType type, bool checkConditionsMet = false);
    /// Replaces who hears of the end of the advert.
    void SetCallback(Callback callback, Object* caller);

    // Switches

    /// For the rest of this run.
    static void CancelAllAds(bool disableInters, bool disableBanners);
    static void ToggleBanner(bool show);
    static bool CanShowBanner();

    // Pacing, in seconds of play

    /// Until the cooldowns allow an interstitial; -1 without a manager.
    static float CooldownLeft();
    static int GetSessionCooldown();
    static int GetCooldownBetweenInters();
    static void RestartInterstitialCooldown();
    void RestartInterCooldown();
    static void SetTutorialComplete(bool complete);
    /// None changes nothing.
    void UpdateICDData(const std::optional<ICDData>& record);
    /// Starts the first-ever cooldown: on the play clock up to an hour, on the calendar above that.
    void ValidateICDData();

    // Consent

    /// Whether the player has to be offered privacy options.
    static bool IsGDPR();
    /// Shows them.
    static void ShowCMPFlow();

private:
    friend KeptInstance;
    static constexpr const char* NotCreatedError = "[Velmora] AdsManager wasn't created yet!";
    static constexpr const char* DuplicateError = "[Velmora] Two AdsManagers at the same time!";

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationFocus(bool focused) override;

    /// The instance, or none after an error line.
    static AdsManager* Required();

    void OnTermsFlowAcceptedEvent(bool hasConsent);
    void InitInternal();
    void DebugLogCurrentInterConditions() const;

    bool IsLoaded(EAdType type) const;
    EResultCode ShowIfLoaded(EAdType type, Object* caller, Callback callback, const std::string& placement);
    void ShowAdInner(EAdType type, const std::string& placement);
    /// Tells the caller, and then the listeners.
    void EndAd(bool result);

    void Mediation_OnFinishAdsEvent(bool isFinished);
    void Mediation_OnInterDismissedEvent();
    void Mediation_OnErrorEvent(const Platform::AdDetails& details, const Platform::AdError& error, EAdType type);
    void Mediation_OnAdLoadedEvent(EAdType type);
    void Mediation_OnBannerAdLoadedEvent(const Platform::AdDetails& details);

    void Ping();
    void OnPingAnswered(const Platform::HttpResponse& response);
    void OnPingComplete(bool hasInternet);

    bool m_canShowBanner = true, m_intersOn = true, m_ready = false;
    Ref<TermsAndPrivacyPolicyFlow> m_termsFlow;
    Ref<MediationComp> m_mediationComp;
    std::optional<AdInfo> m_currentAdInfo;
    float m_lastVideoAdShown = 0;              // on the play clock; 0 until an advert has ended
    Engine::Callback<bool> m_callbackPending;  // its owner is the object that asked
};

}  // namespace Velmora
