/*
 * Turns clicks on the panel's buttons into an acceptance event or an opened page.
 */
#include "publisher/AdsHelper/UITermsPanel.h"

#include "platform/System.h"

namespace Velmora {

void UITermsPanel::OnCreate() {
    AcceptButton->Clicked.Subscribe(this, &UITermsPanel::OnAcceptClick);
    PrivacyButton->Clicked.Subscribe(this, &UITermsPanel::OnPrivacyClick);
    if (TermsButton) TermsButton->Clicked.Subscribe(this, &UITermsPanel::OnPrivacyClick);
}

void UITermsPanel::OnStart() {
    Owner().SetAsLastSibling();
}

void UITermsPanel::OnAcceptClick() {
    // Raised before Hide, because a listener may still need the panel, as
    // TermsAndPrivacyPolicyFlow does to unsubscribe.
    e_onAcceptResult();
    Hide();
}

void UITermsPanel::OnPrivacyClick() {
    if (!PrivacyLink.empty()) GetDevice().GetSystem().OpenUrl(PrivacyLink);
}

void UITermsPanel::Hide() {
    Owner().Destroy();
}

}  // namespace Velmora
