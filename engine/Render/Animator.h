#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Core/Object.h"

namespace Engine {

/// One property of one object over time.
struct AnimationTrack {
    /// X and Y are the anchored (or local) position, `Alpha` is that of the object's drawable, and `Active` switches
    /// at each key, on for a value above 0.
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Active };

    struct Key {
        float Time = 0, Value = 0;
    };

    Ref<Object> Target;
    Property Animates = Property::Scale;
    std::vector<Key> Keys;  // in order of time
    bool Smooth = true;     // eases in and out between keys; otherwise linear
};

/// Lasts until its latest key.
struct AnimationClip {
    std::vector<AnimationTrack> Tracks;
    bool Loop = true;
};

/// Plays keyframes while it is enabled: `Idle` from its start each time it is enabled, and a triggered clip once,
/// after which it goes back to `Idle`. Disabled, it leaves everything as it stands.
class Animator : public Component {
public:
    AnimationClip Idle;
    std::map<std::string, AnimationClip> Triggered;
    bool Unscaled = false;

    explicit Animator(AnimationClip idle = {}) : Idle(std::move(idle)) {}

    void Trigger(const std::string& name);

private:
    void Play(const AnimationClip& clip);
    void OnEnable() override;
    void OnUpdate() override;

    const AnimationClip* m_playing = &Idle;
    float m_time = 0;
};

}  // namespace Engine
