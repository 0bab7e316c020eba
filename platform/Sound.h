#pragma once

#include <optional>
#include <string_view>

#include "platform/Interface.h"

namespace Platform {

using ClipId = int;

/// The loudspeaker. Clips play on numbered buses, each with a volume from 0 to 1 that also affects what is playing.
class Sound : public Interface {
public:
    /// Decodes a WAV file.
    virtual std::optional<ClipId> CreateClip(std::string_view wav) = 0;
    virtual void Play(int bus, ClipId clip, bool loop) = 0;
    /// Ends the bus's loop; its other clips play out.
    virtual void StopLoop(int bus) = 0;
    virtual void SetVolume(int bus, float volume) = 0;
    /// Holds everything while the game is in the background.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace Platform
