/*
 * Connects a button to the consent flow of AdsManager, and asks IsGDPR on each enabling whether
 * the object may stay active.
 */
#include "publisher/AdsHelper/UIConsentSettingsButton.h"

#include "engine/UI/Button.h"
#include "publisher/AdsHelper/AdsManager.h"

namespace Velmora {

void UIConsentSettingsButton::OnCreate() {
    Owner().Require<Button>().Clicked.Subscribe(this, &UIConsentSettingsButton::OnConsentButtonClick);
}

void UIConsentSettingsButton::OnEnable() {
    Owner().SetActive(AdsManager::IsGDPR());
}

void UIConsentSettingsButton::OnConsentButtonClick() {
    AdsManager::ShowCMPFlow();
}

}  // namespace Velmora
