/*
 * Shows the life of an advert button: a click locks it, the subclass's Request asks AdsManager for
 * an advert, and the callback at the advert's end unlocks it. When Request reports that no advert
 * is being shown, OnClick unlocks the button at once.
 */
#include "publisher/AdsHelper/SampleButtons.h"

#include "publisher/AdsHelper/AdsManager.h"
#include "publisher/Services.h"

namespace Velmora {

void SampleAdButton::OnStart() {
    m_button = Owner().Get<Button>();
    // Without a button nothing is subscribed, so OnClick can use m_button untested.
    if (!m_button) return LogError("[Velmora] Please add a Button component!");
    m_button->Clicked.Subscribe(this, &SampleAdButton::OnClick);
}

void SampleAdButton::OnClick() {
    // Locked before the request: if it came afterwards, it would undo the unlock of an end
    // callback that ran inside Request.
    m_button->Interactable = false;
    if (!Request()) EnableButton();
}

void SampleAdButton::EnableButton() {
    m_button->Interactable = true;
}

bool AdButton::Request() {
    const EResultCode result = AdsManager::ShowRewarded(&Owner(), WhileAlive(this, &AdButton::OnFinishAds), Placement);
    if (result != EResultCode::OK) Log::Info("[Velmora] Ad has not been loaded yet");
    return result == EResultCode::OK;
}

void AdButton::OnFinishAds(bool success) {
    Log::Info("[Velmora] {}", success ? "Give reward to user!" : "User closed rewarded ad before it was finished");
    EnableButton();
}

bool InterstitialButton::Request() {
    const EResultCode result =
        AdsManager::ShowInter(&Owner(), WhileAlive(this, &InterstitialButton::OnInterDismissed), "inter_placement");
    switch (result) {
        case EResultCode::OK: Log::Info("[Velmora] Inter was shown"); break;
        case EResultCode::NOT_LOADED: Log::Info("[Velmora] Ad has not been loaded yet"); break;
        case EResultCode::ON_COOLDOWN:
            Log::Info("[Velmora] Cooldown for ad has not finished! Can show inter in {} seconds",
                      AdsManager::CooldownLeft());
            break;
        default: break;
    }
    // Only OK keeps the button locked. The other codes, including those that log nothing, make
    // OnClick unlock it.
    return result == EResultCode::OK;
}

void InterstitialButton::OnInterDismissed(bool) {
    Log::Info("[Velmora] User dismissed the interstitial ad");
    EnableButton();
}

}  // namespace Velmora
