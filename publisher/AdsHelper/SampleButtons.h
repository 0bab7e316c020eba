#pragma once

#include <string>

#include "engine/UI/Button.h"
#include "publisher/Prelude.h"

namespace Velmora {

/// What the two samples share: the object's button is disabled from a click until the advert has ended.
class SampleAdButton : public Component {
protected:
    /// True when an advert is being shown.
    virtual bool Request() = 0;
    void EnableButton();

private:
    void OnStart() override;
    void OnClick();

    Ref<Button> m_button;
};

/// A sample of how to ask for a rewarded advert.
class AdButton : public SampleAdButton {
public:
    std::string Placement = "revive_hero";

private:
    bool Request() override;
    void OnFinishAds(bool success);
};

/// A sample of how to ask for an interstitial.
class InterstitialButton : public SampleAdButton {
private:
    bool Request() override;
    void OnInterDismissed(bool);
};

}  // namespace Velmora
