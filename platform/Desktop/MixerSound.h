#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/Sound.h"

namespace Platform {

/// Sound through SDL_mixer. Without a sound device it takes everything and plays nothing.
class MixerSound final : public Sound {
public:
    MixerSound();
    ~MixerSound() override;

    std::optional<ClipId> CreateClip(std::string_view wav) override;
    /// With every voice busy, the oldest clip that is not a loop gives way.
    void Play(int bus, ClipId clip, bool loop) override;
    void StopLoop(int bus) override;
    void SetVolume(int bus, float volume) override;
    void SetPaused(bool paused) override;

private:
    struct Clip;
    struct Voice {
        int Bus = -1;
        bool Loops = false;
        std::uint64_t Order = 0;  // in which they began
    };
    static constexpr int VoiceCount = 32;

    int ChooseVoice() const;
    void ApplyVolume(int voice);

    bool m_open = false, m_paused = false;
    std::vector<Clip> m_clips;
    std::array<Voice, VoiceCount> m_voices;
    std::map<int, float> m_volumes;  // by bus
    std::uint64_t m_played = 0;
};

}  // namespace Platform
