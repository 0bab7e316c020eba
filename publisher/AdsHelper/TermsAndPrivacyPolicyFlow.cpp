/*
 * Takes the player through consent and reports the end through e_onTermsAccepted. StartFlow waits
 * for app analytics, then asks the consent service for an update and for its form if one is
 * required. When the service fails or says that consent is not required, WaitAndShowFlow takes
 * over and shows the terms panel, unless an obtained consent or a stored acceptance makes it
 * needless. Both routes report through ConsentAcceptRoutine.
 */
#include "publisher/AdsHelper/TermsAndPrivacyPolicyFlow.h"

#include "engine/UI/Canvas.h"
#include "publisher/AdsHelper/UITermsPanel.h"
#include "publisher/AnalyticsHelper/AppAnalyticsComp.h"
#include "publisher/Services.h"

namespace Velmora {

namespace {

using Status = Platform::Consent::Status;

constexpr float AppAnalyticsPatience = 5;  // seconds

Status ConsentStatus() {
    return Services().GetConsent().ConsentStatus();
}

}  // namespace

void TermsAndPrivacyPolicyFlow::StartFlow() {
    Start(GatherConsent());
}

void TermsAndPrivacyPolicyFlow::VelmoraTermsAndPrivacyPolicyFlow() {
    Start(WaitAndShowFlow());
}

void TermsAndPrivacyPolicyFlow::SendFlowResultEvent(bool hasConsent) {
    e_onTermsAccepted(hasConsent);
}

bool TermsAndPrivacyPolicyFlow::VelmoraTermsAcceptedFlag() {
    return Prefs().GetInt(TermsAcceptedKey, 0) != 0;
}

void TermsAndPrivacyPolicyFlow::SetVelmoraTermsAcceptedFlag(bool accepted) {
    Prefs().SetInt(TermsAcceptedKey, accepted);
}

Routine TermsAndPrivacyPolicyFlow::GatherConsent() {
    // Waits for about five seconds at most, counted in unscaled time so that a paused or slowed
    // game does not stretch it. A reported failure ends the wait at once; either way the consent
    // request still follows.
    for (float waited = 0; !AppAnalyticsComp::Initialized(); waited += Time::UnscaledDelta()) {
        if (AppAnalyticsComp::Failed() || waited >= AppAnalyticsPatience) {
            Log::Error("[Velmora] App analytics has not started; going on without it");
            break;
        }
        co_await NextFrame();
    }
    Log::Info("[Velmora] gather consent: {}", ToString(ConsentStatus()));
    Services().GetConsent().Update(WhileAlive(this, &TermsAndPrivacyPolicyFlow::OnConsentUpdated));
}

void TermsAndPrivacyPolicyFlow::OnConsentUpdated(const Platform::Consent::Error& error) {
    Log::Info("[Velmora] consent response");
    if (error) return OnConsentFailed(*error);
    Services().GetConsent().ShowFormIfRequired(WhileAlive(this, &TermsAndPrivacyPolicyFlow::OnConsentFormResult));
}

void TermsAndPrivacyPolicyFlow::OnConsentFormResult(const Platform::Consent::Error& error) {
    Log::Info("[Velmora] on consent information state updated");
    if (error) return OnConsentFailed(*error);
    // Any other status ends the flow here, without the terms panel.
    if (ConsentStatus() == Status::NotRequired) return VelmoraTermsAndPrivacyPolicyFlow();
    ConsentAcceptRoutine(true);
}

void TermsAndPrivacyPolicyFlow::OnConsentFailed(const std::string& message) {
    Log::Error("{}", message);
    VelmoraTermsAndPrivacyPolicyFlow();
}

Routine TermsAndPrivacyPolicyFlow::WaitAndShowFlow() {
    co_await EndOfFrame();
    Log::Warning("[Velmora] Consent status before the terms: {}", ToString(ConsentStatus()));
    // Obtained consent is written to the flag first, so the test below passes and the panel is
    // skipped, in later runs too while the preference is kept.
    if (ConsentStatus() == Status::Obtained) SetVelmoraTermsAcceptedFlag(true);
    if (VelmoraTermsAcceptedFlag()) {
        ConsentAcceptRoutine(true);
    } else {
        ShowVelmoraTermsPanel();
    }
}

void TermsAndPrivacyPolicyFlow::ShowVelmoraTermsPanel() {
    Object* parent = m_termsPanelParentCanvas;
    // With a parent already set, the conditional gives null, so no canvas is searched for and the
    // parent stays.
    if (const Canvas* first = parent ? nullptr : Scenes::Find<Canvas>()) parent = &first->Owner();
    if (!parent || !m_termsPanelTemplate) return LogError("[Velmora] The terms panel has no template or no canvas!");

    m_termsPanel = Object::Instantiate(m_termsPanelTemplate, parent).Require<UITermsPanel>();
    ToggleSubsToVelmoraTermsPanelResult(true);
}

void TermsAndPrivacyPolicyFlow::ToggleSubsToVelmoraTermsPanelResult(bool subscribed) {
    m_termsPanel->e_onAcceptResult.Toggle(subscribed, this,
                                          &TermsAndPrivacyPolicyFlow::VelmoraTermsOnAcceptResultEvent);
}

void TermsAndPrivacyPolicyFlow::VelmoraTermsOnAcceptResultEvent() {
    // Unsubscribes while the panel still exists, since it destroys itself once this event returns.
    // The flag is stored before ConsentAcceptRoutine, so listeners of e_onTermsAccepted already
    // read it as true.
    ToggleSubsToVelmoraTermsPanelResult(false);
    SetVelmoraTermsAcceptedFlag(true);
    AppAnalyticsComp::SetConsentValues(true);
    ConsentAcceptRoutine(true);
}

void TermsAndPrivacyPolicyFlow::ConsentAcceptRoutine(bool hasConsent) {
    Log::Warning("[Velmora] Consent status at the end of the flow: {}", ToString(ConsentStatus()));
    SendFlowResultEvent(hasConsent);
}

}  // namespace Velmora
