/*
 * Plays clips on a fixed set of mixer channels, where the index of an entry in m_voices is also
 * its channel number. CreateClip hands out indices into m_clips, Play picks a voice for one, and
 * the record of the voice lets StopLoop and SetVolume find it again by bus.
 */
#include "platform/Desktop/MixerSound.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Desktop/Sdl.h"
#include "platform/Log.h"

namespace Platform {
namespace {

// As the sounds are baked, so that loading one converts nothing.
constexpr int SampleRate = 44100, Channels = 1;
constexpr int BufferSamples = 1024;  // 23 ms

}  // namespace

struct MixerSound::Clip {
    Owned<Mix_Chunk, Mix_FreeChunk> Chunk;  // none without a device
};

MixerSound::MixerSound() {
    m_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudioDevice(SampleRate, MIX_DEFAULT_FORMAT, Channels, BufferSamples, nullptr, 0) == 0;
    if (m_open) {
        Mix_AllocateChannels(VoiceCount);
    } else {
        Log::Info("There is no sound device; the game is silent.");
    }
}

MixerSound::~MixerSound() {
    m_clips.clear();
    if (m_open) Mix_CloseAudio();
    Mix_Quit();
    // Audio may have started even though the mixer could not open the device, so this asks SDL and
    // not m_open.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<ClipId> MixerSound::CreateClip(std::string_view wav) {
    Clip clip;
    if (m_open) {
        // Closed here, since the mixer forgets to when it does not know the format.
        const Owned<SDL_RWops, SDL_RWclose> stream(Sdl::Stream(wav));
        clip.Chunk.reset(Mix_LoadWAV_RW(stream.get(), SDL_FALSE));
        if (!clip.Chunk) return std::nullopt;
    }
    m_clips.push_back(std::move(clip));
    return ClipId(m_clips.size() - 1);
}

void MixerSound::Play(int bus, ClipId clip, bool loop) {
    if (!m_open || clip < 0 || clip >= int(m_clips.size())) return;
    // A bus has one loop at a time; a new one replaces it.
    if (loop) StopLoop(bus);

    const int voice = ChooseVoice();
    // Recorded before ApplyVolume, which looks up the bus of the voice here.
    m_voices[voice] = {bus, loop, ++m_played};
    ApplyVolume(voice);
    Mix_PlayChannel(voice, m_clips[clip].Chunk.get(), loop ? -1 : 0);
    // Playing on a channel lifts its pause, so a clip begun while the game is paused must be held
    // again.
    if (m_paused) Mix_Pause(voice);
}

void MixerSound::StopLoop(int bus) {
    for (int voice = 0; voice < VoiceCount; ++voice) {
        if (m_voices[voice].Bus != bus || !m_voices[voice].Loops) continue;
        Mix_HaltChannel(voice);
        m_voices[voice] = {};
    }
}

void MixerSound::SetVolume(int bus, float volume) {
    m_volumes[bus] = std::clamp(volume, 0.0f, 1.0f);
    for (int voice = 0; voice < VoiceCount; ++voice) {
        if (m_voices[voice].Bus == bus) ApplyVolume(voice);
    }
}

void MixerSound::SetPaused(bool paused) {
    m_paused = paused;
    if (m_open) (paused ? Mix_Pause : Mix_Resume)(-1);
}

int MixerSound::ChooseVoice() const {
    for (int voice = 0; voice < VoiceCount; ++voice) {
        // A paused channel still counts as playing, so a pause frees no voice.
        if (!Mix_Playing(voice)) return voice;
    }
    // False sorts before true: a single clip with order 90 gives way before a loop with order 3.
    // If all voices loop, the oldest loop goes.
    const auto worth = [](const Voice& voice) { return std::pair(voice.Loops, voice.Order); };
    return int(std::ranges::min_element(m_voices, {}, worth) - m_voices.begin());
}

void MixerSound::ApplyVolume(int voice) {
    // A bus whose volume was never set starts at full.
    const float volume = m_volumes.try_emplace(m_voices[voice].Bus, 1.0f).first->second;
    Mix_Volume(voice, int(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace Platform
