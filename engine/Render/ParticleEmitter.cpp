/*
 * Simulates particles in world space and draws each as a quad. Enabling resets the clock and arms
 * the burst. Each late update then ages and moves the living particles, adds new ones through Emit
 * and erases those past their lifetime. Draw changes no state, and relies on that last step for
 * ages that stay below the lifetime.
 */
#include "engine/Render/ParticleEmitter.h"

#include <utility>

#include "engine/Core/Object.h"
#include "engine/Core/Time.h"

namespace Engine {
namespace {

/// The world length of one of the emitter's units.
float UnitOf(const Pose& pose) {
    return std::max(std::abs(pose.Scale.x), std::abs(pose.Scale.y));
}

Vec2 MirrorOf(const Pose& pose) {
    return {std::copysign(1.f, pose.Scale.x), std::copysign(1.f, pose.Scale.y)};
}

}  // namespace

// Multiplying by an odd number modulo 2^64 keeps different ids apart, so emitters with different
// ids start from different seeds.
ParticleEmitter::ParticleEmitter(ParticleStyle style, int sortingOrder)
    : Style(std::move(style)), m_chance(Life().Id() * 0x9e3779b97f4a7c15) {
    SortingOrder = sortingOrder;
}

void ParticleEmitter::Draw(Painter& painter) {
    if (m_particles.empty()) return;

    const Pose& own = Owner().WorldPose();
    // A particle that faces its velocity needs no mirroring here, because Emit has already
    // mirrored the velocity.
    const Vec2 scale = (Style.FaceVelocity ? Vec2{1, 1} : MirrorOf(own)) * UnitOf(own);
    for (const Particle& particle : m_particles) {
        const Sprite* picture = particle.Picture;
        const float life = particle.Age / particle.Lifetime;
        const float width = particle.Size * Lerp(1, Style.Growth, life);
        const Vec2 size{width, picture ? width * picture->Size.y / picture->Size.x : width};
        const float angle = Style.FaceVelocity ? particle.Velocity.Degrees() : particle.Angle;

        Color tint = particle.Tint * Tint;
        // With FadeFrom at 0.5, a particle at 0.75 of its life keeps 0.25 / 0.5, half its alpha. A
        // FadeFrom of 1 never gets to the division, as life stays below 1.
        if (life > Style.FadeFrom) tint.a *= (1 - life) / (1 - Style.FadeFrom);
        painter.Quad(picture ? picture->Texture() : 0, {particle.Position, angle, scale}, Centered({}, size), tint);
    }
}

void ParticleEmitter::OnEnable() {
    m_time = m_owed = 0;
    // Not at once: what comes from a pool is put in its place after it is switched on.
    m_burstDue = true;
}

void ParticleEmitter::OnDisable() {
    m_particles.clear();
}

void ParticleEmitter::OnLateUpdate() {
    const float seconds = Time::Delta() * SimulationSpeed;
    // Without Loop, emission stops at Duration even within a frame: at 0.9 of 1 second, a step of
    // 0.25 emits for only 0.1.
    const float emitting = Style.Loop ? seconds : std::max(std::min(seconds, Style.Duration - m_time), 0.f);
    m_time += seconds;
    if (!m_burstDue && m_particles.empty() && emitting * Style.Rate <= 0) return;

    const Pose pose = Owner().DrawnPose();
    const float unit = UnitOf(pose);
    // The living move before any are added, so that new ones are not aged by the whole frame.
    for (Particle& particle : m_particles) Move(particle, seconds, unit);

    if (std::exchange(m_burstDue, false)) {
        // A trail must not reach back to where the object stood before it was enabled.
        m_lastPosition = pose.Position;
        for (int i = 0; i < Style.Burst; ++i) Emit(pose);
    }
    // Each is born at its own moment within the frame, so that a fast emitter leaves a trail and not clumps.
    for (m_owed += emitting * Style.Rate; m_owed >= 1;) {
        // At 10 a second, a step of 0.25 from nothing owed gives 2.5: one particle 0.15 seconds
        // old, one 0.05, and 0.5 carried over. With a zero rate or step the debt stays below 1, so
        // neither division is reached.
        const float age = --m_owed / Style.Rate;
        Pose then = pose;
        then.Position = Lerp(pose.Position, m_lastPosition, Clamp01(age / seconds));
        Move(Emit(then), age, unit);
    }
    m_lastPosition = pose.Position;
    // A particle with a lifetime of zero goes here too, before Draw could divide by it.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

ParticleEmitter::Particle& ParticleEmitter::Emit(const Pose& from) {
    const auto oneOf = [&]<class T>(const std::vector<T>& choices, T otherwise) {
        // Rounding may bring the pick up to the size itself; the remainder keeps the index in
        // range.
        return choices.empty() ? otherwise : choices[std::size_t(Pick({0, float(choices.size())})) % choices.size()];
    };
    const bool spins = Style.Spin.Min != 0 || Style.Spin.Max != 0;
    const Vec2 heading = Vec2{1, 0}.Rotated(Style.Direction + Pick({-Style.Spread, Style.Spread}));

    // Braces evaluate the picks from top to bottom, so moving or adding one changes the values
    // that later ones get. The heading is mirrored before it is rotated, and stays in the
    // emitter's units until Move scales it.
    return m_particles.emplace_back(Particle{
        .Picture = oneOf(Style.Sprites, HeldSprite()),
        .Position = from.ToWorld(Style.Area * Vec2{Pick({-1, 1}), Pick({-1, 1})}),
        .Velocity = (heading * MirrorOf(from)).Rotated(from.Rotation()) * Pick(Style.Speed),
        .Age = 0,
        .Lifetime = Pick(Style.Lifetime),
        .Size = Pick(Style.Size),
        .Angle = spins ? Pick({0, 360}) : from.Rotation(),
        .Spin = from.Mirrors() ? -Pick(Style.Spin) : Pick(Style.Spin),
        .Tint = oneOf(Style.Colors, Color::White),
    });
}

void ParticleEmitter::Move(Particle& particle, float seconds, float unit) const {
    particle.Age += seconds;
    particle.Velocity.y -= Style.Gravity * seconds;
    particle.Velocity = particle.Velocity / (1 + Style.Drag * seconds);
    particle.Position += particle.Velocity * (unit * seconds);
    particle.Angle += particle.Spin * seconds;
}

// Steps a generator that relies on unsigned wrap-around. Its top 24 bits fit a float exactly and
// give a fraction from 0 to just below 1: 0.75 between -1 and 1 is 0.5.
float ParticleEmitter::Pick(ParticleStyle::Between range) {
    m_chance = m_chance * 6364136223846793005 + 1442695040888963407;
    return Lerp(range.Min, range.Max, float(m_chance >> 40) / (1 << 24));
}

}  // namespace Engine
