#pragma once

#include <vector>

#include "engine/Assets/AudioSource.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// A scene's clips and music, handed to `Audio` when the scene starts.
class SceneAudio : public Component {
public:
    std::vector<const AudioClip*> AllClips;
    const AudioClip* BGMusic = nullptr;
    bool bSetBGMusicAtStart = true;

private:
    void OnStart() override;
};

}  // namespace NoxPlugin
