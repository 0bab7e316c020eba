/*
 * Sends the sounds for enabling, disabling and clicking through one check for an empty name and
 * visibility, then to the sound player. The click listener is attached while the component is
 * enabled, and only if there is a click sound.
 */
#include "framework/General/Audio/PlayAudio.h"

#include "engine/Render/Camera.h"
#include "engine/UI/Button.h"
#include "framework/Utils/ExtensionMethods.h"

namespace NoxPlugin {

void PlayAudio::OnButtonClick() {
    PlayPlease(OnClickSound);
}

void PlayAudio::OnEnable() {
    ToggleClickListener(!OnClickSound.empty());
    PlayPlease(OnEnableSound);
}

void PlayAudio::OnDisable() {
    ToggleClickListener(false);
    PlayPlease(OnDisableSound);
}

void PlayAudio::ToggleClickListener(bool bOn) {
    if (auto* button = Owner().Get<Button>()) button->Clicked.Toggle(bOn, this, &PlayAudio::OnButtonClick);
}

void PlayAudio::PlayPlease(const std::string& Sound) const {
    if (Sound.empty()) return;
    const Camera* camera = Camera::Main();
    // Without a main camera the position can't be judged, and the sound plays.
    if (bOnScreenOnly && camera && !ExtensionMethods::IsOnScreen(*camera, Owner().Position())) return;
    Audio::Play(Sound, Type);
}

}  // namespace NoxPlugin
