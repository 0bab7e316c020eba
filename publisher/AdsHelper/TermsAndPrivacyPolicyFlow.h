#pragma once

#include "platform/Consent.h"
#include "publisher/Prelude.h"

namespace Velmora {

class UITermsPanel;

/// Settles the player's consent before any advert is asked for. Where the consent service requires its form, that
/// decides; elsewhere, or when the service fails, the publisher's terms panel is shown until it has been accepted once.
class TermsAndPrivacyPolicyFlow : public Component {
public:
    static constexpr const char* TermsAcceptedKey = "UserAcceptTerms";

    /// Holds a `UITermsPanel`.
    Template m_termsPanelTemplate;
    /// With none, the panel goes on the first canvas.
    Ref<Object> m_termsPanelParentCanvas;

    /// The flow always ends with true: what the player chose in the consent form stays with that service.
    Event<bool> e_onTermsAccepted;

    void StartFlow();
    /// The terms panel's step alone.
    void VelmoraTermsAndPrivacyPolicyFlow();
    void SendFlowResultEvent(bool hasConsent);

    static bool VelmoraTermsAcceptedFlag();
    static void SetVelmoraTermsAcceptedFlag(bool accepted);

private:
    Routine GatherConsent();
    void OnConsentUpdated(const Platform::Consent::Error& error);
    void OnConsentFormResult(const Platform::Consent::Error& error);
    void OnConsentFailed(const std::string& message);

    Routine WaitAndShowFlow();
    void ShowVelmoraTermsPanel();
    void ToggleSubsToVelmoraTermsPanelResult(bool subscribed);
    void VelmoraTermsOnAcceptResultEvent();

    void ConsentAcceptRoutine(bool hasConsent);

    Ref<UITermsPanel> m_termsPanel;
};

/// Marks the place of the tracking prompt, which only some phones have.
class ATTIOSDialogHelper : public Component {};

}  // namespace Velmora
