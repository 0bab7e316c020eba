/*
 * Reads baked sounds on first use and plays them, each source on a bus number of its own from the
 * counter in `AssetLibrary`. A clip must have been prepared, as `Assets::GetClip` does, before a
 * source can sound it.
 */
#include "engine/Assets/AudioSource.h"

#include "engine/Assets/AssetLibrary.h"
#include "engine/Core/Application.h"
#include "platform/Sound.h"
#include "platform/System.h"

namespace Engine {

void AudioClip::Prepare() {
    if (Path.empty()) return;
    // Emptying the path marks the clip as read, so a missing file is not tried again.
    const std::string wav = GetDevice().GetContent().Read(std::exchange(Path, {})).value_or("");

    // Every sound is baked as 16-bit mono at 44.1 kHz.
    constexpr float headerBytes = 44, bytesPerSecond = 2 * 44100;
    // 88,244 bytes less the header are 88,200, or one second; a missing file gives 0, not a
    // negative length.
    Length = std::max(float(wav.size()) - headerBytes, 0.f) / bytesPerSecond;
    Id = GetDevice().GetSound().CreateClip(wav);
}

AudioSource::AudioSource() : m_bus(AssetLibrary::Get().AudioBuses++) {}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    GetDevice().GetSound().SetVolume(m_bus, m_volume);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (clip.Id) GetDevice().GetSound().Play(m_bus, *clip.Id, false);
}

void AudioSource::Play() {
    Stop();
    m_playing = Clip != nullptr;
    if (Clip && Clip->Id) GetDevice().GetSound().Play(m_bus, *Clip->Id, true);
}

void AudioSource::Stop() {
    // A second stop, such as the one from `OnDestroy`, does not reach the loudspeaker.
    if (std::exchange(m_playing, false)) GetDevice().GetSound().StopLoop(m_bus);
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace Engine
