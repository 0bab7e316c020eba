#pragma once

#include <vector>

#include "engine/Render/Drawable.h"
#include "engine/Render/Painter.h"

namespace Engine {

/// How an emitter behaves. Lengths are in its object's units: cells in the world, design pixels in the UI.
struct ParticleStyle {
    /// Each particle draws its own value.
    struct Between {
        float Min = 0, Max = 0;
    };

    std::vector<HeldSprite> Sprites;  // one of them for each particle
    int Burst = 0;                    // at once, at the start
    float Rate = 0;                   // a second, while it emits
    float Duration = 1;               // seconds that it emits for
    bool Loop = false;                // emits for as long as it is enabled

    Between Lifetime{1, 1};
    Between Speed;
    float Direction = 90;  // degrees in the object's space
    float Spread = 180;    // degrees to either side
    Vec2 Area;             // half the size of the box that particles start in
    float Gravity = 0;     // downward acceleration
    float Drag = 0;        // the share of its speed that a particle loses in a second, roughly

    Between Size{1, 1};         // width at birth
    float Growth = 1;           // the size at death, as a multiple
    Between Spin;               // degrees a second; a spinning particle starts at any angle
    bool FaceVelocity = false;  // points the picture's right side the way it flies

    std::vector<Color> Colors{Color::White};  // one of them for each particle
    float FadeFrom = 0.5f;                    // the share of its life after which it fades away
};

/// Plays each time it is enabled, on game time. Particles stay where they are when the emitter moves on, and vanish
/// when it is disabled.
class ParticleEmitter : public Drawable {
public:
    ParticleStyle Style;
    float SimulationSpeed = 1;

    explicit ParticleEmitter(ParticleStyle style = {}, int sortingOrder = 0);

    int Count() const { return int(m_particles.size()); }
    void Draw(Painter& painter) override;

private:
    struct Particle {
        const Sprite* Picture;
        Vec2 Position;  // in the world
        Vec2 Velocity;  // along the world's axes, in the emitter's units
        float Age, Lifetime, Size, Angle, Spin;
        Color Tint;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    Particle& Emit(const Pose& from);
    void Move(Particle& particle, float seconds, float unit) const;
    float Pick(ParticleStyle::Between range);

    std::vector<Particle> m_particles;
    std::uint64_t m_chance;  // its own, so that a change of looks never changes how a fight goes
    Vec2 m_lastPosition;
    float m_time = 0, m_owed = 0;
    bool m_burstDue = false;
};

}  // namespace Engine
