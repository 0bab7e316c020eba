/*
 * Small helpers that hang pictures, emitters, colliders and sounds on an object. Those that make a
 * component to be tuned return it, so the caller can go on setting its fields.
 */
#include "scenes/Combat/Pieces.h"

#include "framework/General/Audio/PlayAudio.h"
#include "game/Combat/VFX/PaintRenderer.h"

namespace Korvex {

namespace pieces {

SpriteRenderer& Picture(Object& parent, std::string_view sprite, int order) {
    return parent.AddChild("Picture").Add<SpriteRenderer>(Assets::GetSprite(sprite), order);
}

// Returned as a plain SpriteRenderer, so that callers can treat painted and unpainted layers
// alike.
SpriteRenderer& Paint(Object& parent, std::string_view sprite, int order) {
    return parent.AddChild("Paint").Add<PaintRenderer>(Assets::GetSprite(sprite), order);
}

// The name "dust" loads "fx/dust"; the pictures keep the order of the names.
std::vector<HeldSprite> Fx(std::initializer_list<std::string_view> names) {
    std::vector<HeldSprite> sprites;
    for (const std::string_view name : names) sprites.push_back(Assets::GetSprite(fmt::format("fx/{}", name)));
    return sprites;
}

ParticleEmitter& Particles(Object& parent, ParticleStyle style, int order) {
    return parent.AddChild("Particles").Add<ParticleEmitter>(std::move(style), order);
}

// The layer belongs to the object, not to the collider. A second shape on another layer therefore
// needs a child of its own, or it would move the first one too.
Collider& Solid(Object& object, Shape shape, int layer) {
    object.Layer = layer;
    return object.Add<Collider>(std::move(shape));
}

Collider& Trigger(Object& object, Shape shape, int layer) {
    Collider& collider = Solid(object, std::move(shape), layer);
    collider.IsTrigger = true;
    return collider;
}

void Sound(Object& object, std::string uid) {
    object.Add<PlayAudio>().OnEnableSound = std::move(uid);
}

}  // namespace pieces

}  // namespace Korvex
