/*
 * Each switch click flips its field and redraws its row, applies the new value to the running
 * game, and then persists it. `OnEnable` goes the other way and reads the live state back into the
 * fields.
 */
#include "game/Lobby/UI/UISettingsPanel.h"

#include "framework/General/Audio/Audio.h"
#include "framework/General/Persistence.h"
#include "framework/Utils/Utils.h"
#include "game/General/CGame.h"

namespace Korvex {

void UISettingsPanel::OnEnable() {
    // Any volume above 0 counts as on, so 0.3 does too. Without the audio object the field keeps
    // its last value.
    SetSFX(Audio::I ? Audio::SFXVolume() > 0 : bSFXOn);
    SetMusic(Audio::I ? Audio::BGMusicVolume() > 0 : bMusicOn);
    SetVibro(CGame::Exist() ? CGame::I().bHapticEnabled : bVibroOn);
    Version->Value = "v." + Assets::Setting("APP_VERSION");
}

void UISettingsPanel::OnSoundsClick() {
    // This changes `bSFXOn` itself, so the lines below already use the new state; the other two
    // switches rely on the same order.
    SetSFX(!bSFXOn);
    if (Audio::I) Audio::I->SetSFXVolume(bSFXOn ? 1 : 0);
    Persistence::SetSounds(bSFXOn);
}

void UISettingsPanel::OnMusicClick() {
    SetMusic(!bMusicOn);
    if (Audio::I) Audio::I->SetMusicVolume(bMusicOn ? 1 : 0);
    Persistence::SetBGMusic(bMusicOn);
}

void UISettingsPanel::OnVibroClick() {
    SetVibro(!bVibroOn);
    if (CGame::Exist()) CGame::I().bHapticEnabled = bVibroOn;
    // A light buzz confirms switching on; switching off gives none.
    if (bVibroOn) CGame::HapticPositiveLight();
    Persistence::SetVibration(bVibroOn);
}

void UISettingsPanel::OnTermsClick() {
    Close();
    Utils::OpenURL(Assets::Setting("TERMS_AND_PRIVACY_URL"));
}

void UISettingsPanel::OnPrivacyClick() {
    Close();
    // Opens the same page as the terms, at the anchor of its privacy section.
    Utils::OpenURL(Assets::Setting("TERMS_AND_PRIVACY_URL") + Assets::Setting("PRIVACY_SECTION_ANCHOR"));
}

void UISettingsPanel::SetSFX(bool bOn) {
    bSFXOn = bOn;
    DrawRow(bOn, *SFXOnImage, *SFXOffImage, *SFXLabel);
}

void UISettingsPanel::SetMusic(bool bOn) {
    bMusicOn = bOn;
    DrawRow(bOn, *MusicOnImage, *MusicOffImage, *MusicLabel);
}

void UISettingsPanel::SetVibro(bool bOn) {
    bVibroOn = bOn;
    DrawRow(bOn, *VibroOnImage, *VibroOffImage, *VibroLabel);
}

void UISettingsPanel::DrawRow(bool bOn, Image& OnImage, Image& OffImage, Text& Label) const {
    OnImage.SetEnabled(bOn);
    OffImage.SetEnabled(!bOn);
    // The bool serves as the index: false picks colour 0, true colour 1.
    Label.Tint = LabelColors[bOn];
}

}  // namespace Korvex
