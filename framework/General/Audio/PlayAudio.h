#pragma once

#include <string>

#include "framework/General/Audio/Audio.h"

namespace NoxPlugin {

/// Plays sounds, by UID, when its object appears, disappears or is clicked.
class PlayAudio : public Component {
public:
    std::string OnEnableSound, OnDisableSound, OnClickSound;
    Audio::ESFXType Type = Audio::ESFXType::INGAME;
    bool bOnScreenOnly = false;

    void OnButtonClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ToggleClickListener(bool bOn);
    void PlayPlease(const std::string& Sound) const;
};

}  // namespace NoxPlugin
