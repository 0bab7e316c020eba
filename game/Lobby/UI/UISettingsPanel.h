#pragma once

#include <array>

#include "engine/UI/Text.h"
#include "framework/UI/Panels/PopupPanel.h"
#include "game/Prelude.h"

namespace Korvex {

/// The switches for sound, music and vibration, the version, and the legal links.
class UISettingsPanel : public PopupPanel {
public:
    Ref<Image> SFXOnImage, SFXOffImage, MusicOnImage, MusicOffImage, VibroOnImage, VibroOffImage;
    Ref<Text> SFXLabel, MusicLabel, VibroLabel, Version;
    std::array<Color, 2> LabelColors;  // off, on

    void OnSoundsClick();
    void OnMusicClick();
    void OnVibroClick();
    void OnTermsClick();
    void OnPrivacyClick();

private:
    void OnEnable() override;

    void SetSFX(bool bOn);
    void SetMusic(bool bOn);
    void SetVibro(bool bOn);
    void DrawRow(bool bOn, Image& OnImage, Image& OffImage, Text& Label) const;

    bool bSFXOn = true, bMusicOn = true, bVibroOn = false;
};

}  // namespace Korvex
