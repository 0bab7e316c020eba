/*
 * Loads the scene's clips into the sound player at start, or does nothing if no player is
 * initialised yet.
 */
#include "framework/General/Audio/SceneAudio.h"

#include "framework/General/Audio/Audio.h"

namespace NoxPlugin {

void SceneAudio::OnStart() {
    if (Audio::I) Audio::I->InitSoundTableForScene(this);
}

}  // namespace NoxPlugin
