#pragma once

#include <string_view>

#include "engine/Physics/Body.h"
#include "engine/Physics/Collider.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Combat/CombatConstants.h"

namespace Korvex {

/// Sorting orders in the arena. The parts sort themselves by their cells, from 0 to about 20.
namespace Depth {
inline constexpr int Backdrop = -100, Ground = -20, Shadow = -10, Exhaust = -3, Wheel = -2, Coil = -1;
inline constexpr int Spikes = 30, Wall = 31, Shot = 35, Ragdoll = 40, Smoke = 50, Effect = 55, HealthBar = 60;
}  // namespace Depth

/// The small words that the arena and its templates are built from.
namespace pieces {

/// A new child that shows a picture of content/art.
SpriteRenderer& Picture(Object& parent, std::string_view sprite, int order = 0);
/// The same for a layer that takes a side's colour.
SpriteRenderer& Paint(Object& parent, std::string_view sprite, int order = 0);
/// Pictures of content/art/fx, by their bare names.
std::vector<HeldSprite> Fx(std::initializer_list<std::string_view> names);
/// A new child that emits.
ParticleEmitter& Particles(Object& parent, ParticleStyle style, int order = Depth::Effect);

/// Both put the object on the layer.
Collider& Solid(Object& object, Shape shape, int layer);
Collider& Trigger(Object& object, Shape shape, int layer);

/// Played each time the object is activated.
void Sound(Object& object, std::string uid);

}  // namespace pieces

}  // namespace Korvex
