/*
 * Fills the object pool with the effects, blasts, ragdolls and shots of a fight. `AddCombatPools`
 * pairs each tag with a size, a policy, a lifetime and a builder, and wraps the builder so that a
 * copy has its `PoolObject` before anything else is added. The effect builders are put together
 * from a few particle styles, scaled by size and count. Shots name the pool of their impact effect
 * by tag, so the tags tie the builders to the pools.
 */
#include "scenes/Combat/CombatPools.h"

#include "engine/Physics/Joint.h"
#include "game/Combat/Camera/CameraShake.h"
#include "game/Combat/DamageSystem/Damage.h"
#include "game/Combat/SpareParts/Weapon/HoldWhilePaused.h"
#include "game/Combat/SpareParts/Weapon/RocketRotationTowardTheVelocity.h"
#include "game/Combat/VFX/VFXPilotDestroy.h"
#include "game/Combat/VFX/VFXRagdollChar.h"
#include "scenes/Combat/Pieces.h"
#include "scenes/Theme.h"

namespace Korvex {

namespace {

using namespace pieces;
using Policy = TheObjectPool::Pool::ResizePolicy;

// `BuildShot` hands one of these to `Damage::SpawnOnDestroy`, so both need a pool in
// `AddCombatPools`.
constexpr const char* PuffPool = "VFX_Puff";
constexpr const char* RocketBurstPool = "VFX_RocketBurst";

void Shakes(Object& effect, float amplitude, float seconds) {
    auto& source = effect.Add<CameraShakeSource>();
    source.Amp = amplitude;
    source.Time = seconds;
}

/// One picture that swells and fades.
ParticleStyle Flash(std::string_view sprite, float size, float seconds, Color color = Color::White) {
    // Starts at half of `size`, and the growth of 2 brings it to the full one: a hit's star goes
    // from 0.55 to 1.1.
    return {.Sprites = Fx({sprite}),
            .Burst = 1,
            .Lifetime = {seconds, seconds},
            .Size = {size / 2, size / 2},
            .Growth = 2,
            .Spin = {-40, 40},
            .Colors = {color},
            .FadeFrom = 0.6f};
}

ParticleStyle Sparks(int count, float speed) {
    return {.Sprites = Fx({"spark"}),
            .Burst = count,
            .Lifetime = {0.18f, 0.4f},
            .Speed = {speed / 2, speed},
            .Gravity = 14,
            .Drag = 2,
            .Size = {0.35f, 0.6f},
            .Growth = 0.4f,
            .FaceVelocity = true,
            .Colors = {theme::Gold, theme::Orange, theme::Paper}};
}

ParticleStyle Smoke(int count, float size, Color color) {
    return {.Sprites = Fx({"smoke"}),
            .Burst = count,
            .Lifetime = {0.4f, 0.7f},
            .Speed = {size, size * 3},
            .Gravity = -2,
            .Drag = 4,
            .Size = {size * 0.7f, size},
            .Growth = 1.6f,
            .Spin = {-90, 90},
            .Colors = {color},
            .FadeFrom = 0.3f};
}

// The longest life here, 0.85 seconds, is also the lifetime of the debris pools.
ParticleStyle Fragments(std::vector<HeldSprite> sprites, int count, float size) {
    return {.Sprites = std::move(sprites),
            .Burst = count,
            .Lifetime = {0.55f, 0.85f},
            .Speed = {3.5f, 8},
            .Spread = 70,
            .Area = {0.3f, 0.3f},
            .Gravity = 20,
            .Size = {size * 0.6f, size},
            .Spin = {-600, 600},
            .FadeFrom = 0.75f};
}

void BuildHit(Object& effect) {
    Particles(effect, Flash("star", 1.1f, 0.13f, theme::Paper));
    Particles(effect, Sparks(6, 9));
    Sound(effect, "Hit");
}

void BuildPuff(Object& effect) {
    Particles(effect, Smoke(2, 0.28f, Color::White.WithAlpha(0.7f)), Depth::Smoke);
}

// Each material needs a picture of its shards, named "shard_" and then the material's name.
void BuildDebris(Object& effect, PartMaterial material) {
    Particles(effect, Smoke(4, 0.75f, theme::Paper.WithAlpha(0.85f)), Depth::Smoke);
    Particles(effect, Flash("ring", 2, 0.2f));
    Particles(effect, Fragments(Fx({"shard_" + NameOf(material)}), 8, 0.55f));
    Particles(effect, Fragments(Fx({"bolt", "nut", "cog"}), 3, 0.36f));
    Sound(effect, "Break");
}

// One size scales the look, the sparks' speed and the shake. At 3.6 the ring is 5.04 wide, the
// sparks reach 18 and the shake is 0.432; a rocket's 1.9 gives 2.66, 9.5 and 0.228.
void BuildExplosion(Object& effect, float size) {
    Particles(effect, Smoke(6, size * 0.35f, Color::Hex(0x5a5566, 0.9f)), Depth::Smoke);
    Particles(effect, Flash("ring", size * 1.4f, 0.25f, theme::Paper));
    Particles(effect, Flash("fireball", size, 0.3f));
    Particles(effect, Sparks(12, size * 5));
    Sound(effect, "Explosion");
    Shakes(effect, size * 0.12f, 0.18f);
}

// Has no picture; what shows is the separate explosion effect. On the Harm layer it meets only
// Hull and Striker.
void BuildBlast(Object& blast, float radius) {
    Trigger(blast, Shape::Circle(radius), CombatLayer::Harm);
    blast.Add<Damage>();
}

void BuildPilotBurst(Object& effect) {
    auto& burst = effect.Add<VFXPilotDestroy>();
    // All three start inactive, so none of them shows until the component that holds the list
    // switches it on.
    for (const char* sprite : {"burst_1", "burst_2", "burst_3"}) {
        burst.m_rndEffects.emplace_back(Particles(effect, Flash(sprite, 5, 0.45f)).Owner().SetActive(false));
    }
    Particles(effect, Smoke(8, 1.2f, Color::Hex(0x5a5566, 0.9f)), Depth::Smoke);
    Particles(effect, Sparks(24, 18));
    Sound(effect, "PilotDestroy");
}

void BuildRagdoll(Object& torso) {
    torso.Add<VFXRagdollChar>();
    auto& trunk = torso.Add<Body>();
    trunk.InertiaScale = 12;
    trunk.AngularDrag = 1;
    Solid(torso, Shape::Box({0.3f, 0.4f}), CombatLayer::Ragdoll).Bounciness = 0.3f;
    torso.Add<SpriteRenderer>(Assets::GetSprite("ragdoll/torso"), Depth::Ragdoll + 1);

    // `socket` is a point of the torso's picture, and `pin` the point of the limb's picture that sits in it.
    const auto limb = [&](const char* sprite, Shape shape, Vec2 socket, Vec2 pin, float swing, int order) -> Object& {
        // Puts the pin exactly on the socket, as the hinge expects. The head is placed at 0.19 +
        // 0.275 = 0.465, and its pin, 0.275 below its own middle, is back at 0.19.
        Object& piece = torso.AddChild("Limb").SetLocalPosition(socket - pin);
        piece.Add<SpriteRenderer>(Assets::GetSprite(sprite), Depth::Ragdoll + order);
        piece.Add<Body>().Mass = 0.25f;
        Solid(piece, std::move(shape), CombatLayer::Ragdoll).Bounciness = 0.3f;
        auto& hinge = piece.Add<HingeJoint>();
        hinge.ConnectedBody = trunk;
        hinge.Anchor = pin;
        hinge.Limits = Vec2{-swing, swing};
        return piece;
    };
    // Order 0 draws a leg and an arm behind the torso, which is at 1, and order 2 the other pair
    // in front. `side` becomes 1 and then -1, which sets the pairs slightly apart. Limbs may
    // overlap the torso, since the Ragdoll layer does not meet itself.
    for (const int order : {0, 2}) {
        const float side = float(1 - order);
        limb("ragdoll/leg", Shape::Box({0.16f, 0.36f}), {0.06f * side, -0.17f}, {-0.02f, 0.14f}, 70, order);
        limb("ragdoll/arm", Shape::Box({0.14f, 0.34f}), {0.08f * side, 0.12f}, {0, 0.13f}, 160, order);
    }
    Object& head = limb("ragdoll/head.body", Shape::Circle(0.3f), {0, 0.19f}, {0, -0.275f}, 35, 3);
    Paint(head, "ragdoll/head.paint", Depth::Ragdoll + 4);
}

void BuildShot(Object& shot, const ShotTuning& tuning) {
    auto& body = shot.Add<Body>();
    body.Mass = tuning.Mass;
    body.GravityScale = tuning.GravityScale;
    Solid(shot, Shape::Circle(tuning.Radius), CombatLayer::Shot);
    Sound(shot, tuning.Sound);

    auto& hold = shot.Add<HoldWhilePaused>();
    hold.Shot = body;
    // Found only because the pool's wrapper adds the `PoolObject` before it calls this builder.
    hold.Lifetime = shot.Get<PoolObject>();

    auto& damage = shot.Add<Damage>();
    damage.bDestroyAfterImpact = true;
    damage.bExplosion = tuning.Push > 0;
    damage.ExplosionForce = tuning.Push;
    // `Explodes` chooses the look, here and for the trail below, while the force depends on `Push`
    // alone. A shot with a push but without `Explodes` still throws things about, and leaves a
    // mere puff.
    damage.SpawnOnDestroy = tuning.Explodes ? RocketBurstPool : PuffPool;

    Object& tail = shot.AddChild("Tail");
    tail.Add<RocketRotationTowardTheVelocity>().ParentRB = body;
    Picture(tail, tuning.Picture, Depth::Shot).Owner().SetLocalScale({-1, 1});
    if (tuning.Explodes) {
        const ParticleStyle trail{.Sprites = Fx({"dust"}),
                                  .Rate = 40,
                                  .Loop = true,
                                  .Lifetime = {0.25f, 0.4f},
                                  .Size = {0.25f, 0.35f},
                                  .Growth = 2,
                                  .Colors = {theme::Paper, theme::Orange},
                                  .FadeFrom = 0.1f};
        // Placed in the tail's own space, so the mirrored scale of the picture does not turn the
        // offset round.
        Particles(tail, trail, Depth::Shot - 1).Owner().SetLocalPosition({0.4f, 0});
    }
}

}  // namespace

std::string CombatPool::Debris(PartMaterial material) {
    return "VFX_Debris_" + NameOf(material);
}

void AddCombatPools(TheObjectPool& pools, const CombatTuning& tuning) {
    // What only shows is skipped when its pool runs dry; what hurts never is.
    const auto add = [&](std::string tag, int size, Policy policy, float lifetime, const auto& build) {
        // Captures the lifetime and the builder by value, because the pools keep this function
        // after the call has ended.
        const auto buildPooled = [lifetime, build = std::function<void(Object&)>(build)](Object& copy) {
            copy.Add<PoolObject>().Lifetime = lifetime;
            build(copy);
        };
        pools.Add({std::move(tag), buildPooled}, size, policy);
    };

    // An effect's lifetime has to cover its longest particle, or the copy goes back while
    // something still shows. A hit's sparks last up to 0.4 seconds and a puff's smoke 0.7, just as
    // long as their pools allow; lengthen both together.
    add(CombatPool::Hit, 24, Policy::LIMIT, 0.4f, BuildHit);
    add(PuffPool, 16, Policy::LIMIT, 0.7f, BuildPuff);
    add(RocketBurstPool, 6, Policy::LIMIT, 0.7f, [](Object& effect) { BuildExplosion(effect, 1.9f); });
    add(CombatPool::Explosion, 4, Policy::LIMIT, 0.7f, [](Object& effect) { BuildExplosion(effect, 3.6f); });
    add(CombatPool::PilotDestroy, 2, Policy::LIMIT, 1, BuildPilotBurst);
    add(CombatPool::Ragdoll, 2, Policy::LIMIT, -1, BuildRagdoll);
    const WeaponsTuning& weapons = tuning.Weapons;
    add(CombatPool::Blast, 2, Policy::GROW, weapons.BlastLifetime,
        [radius = weapons.BlastRadius](Object& blast) { BuildBlast(blast, radius); });
    // Counts on the materials being numbered from 0 without gaps, so that each name's index is its
    // value.
    for (int i = 0; i < std::ssize(EnumNames(PartMaterial())); ++i) {
        const auto material = PartMaterial(i);
        add(CombatPool::Debris(material), 8, Policy::LIMIT, 0.85f,
            [=](Object& effect) { BuildDebris(effect, material); });
    }
    // The key in the tuning is the pool's tag, so it must differ from the fixed tags above. The
    // shot is copied into the builder, since `BuildArena` drops its tuning when it returns.
    for (const auto& entry : tuning.Shots) {
        add(entry.first, 8, Policy::GROW, weapons.ShotLifetime,
            [shot = entry.second](Object& copy) { BuildShot(copy, shot); });
    }
}

}  // namespace Korvex
