#pragma once

#include <string>

#include "engine/UI/Button.h"
#include "publisher/Prelude.h"

namespace Velmora {

/// Asks the player to accept the terms, and links to the privacy policy.
class UITermsPanel : public Component {
public:
    Ref<Button> AcceptButton, PrivacyButton;
    Ref<Button> TermsButton;  // optional; opens the same page
    std::string PrivacyLink;

    Event<> e_onAcceptResult;

    virtual void OnAcceptClick();
    virtual void OnPrivacyClick();
    /// Destroys the panel.
    virtual void Hide();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Velmora
