/*
 * Subscribes to the button's click at the start; an object without a `Button` stays silent.
 */
#include "framework/UI/ButtonClickSound.h"

#include "engine/UI/Button.h"
#include "framework/General/Audio/Audio.h"

namespace NoxPlugin {

void ButtonClickSound::OnStart() {
    if (auto* button = Owner().Get<Button>()) {
        button->Clicked.Subscribe(this, [] { Audio::Play("Click", Audio::ESFXType::UI); });
    }
}

}  // namespace NoxPlugin
