#pragma once

#include <optional>
#include <string>

#include "engine/Core/Component.h"

namespace Engine {

/// A baked sound. `Assets` owns it for the whole run.
struct AudioClip {
    std::string Name;
    std::string Path;       // in the content; empty once it has been read
    float Length = 0;       // seconds
    std::optional<int> Id;  // the loudspeaker's; none for a clip that it can't play

    /// Reads the file, unless that has been done.
    void Prepare();
};

/// Plays clips at one volume: any number once, and one in a loop.
class AudioSource : public Component {
public:
    const AudioClip* Clip = nullptr;  // what `Play` loops

    AudioSource();

    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    void PlayOneShot(const AudioClip& clip);
    /// Loops `Clip` from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }

private:
    void OnDestroy() override;

    int m_bus;
    float m_volume = 1;
    bool m_playing = false;
};

}  // namespace Engine
