/*
 * Builds the weapons, each from a solid hull, something that hurts, and the pictures. Contact
 * weapons pass through ContactWeapon, which calls Begin and joins the harm trigger, its damage and
 * the striking body; pieces that move are made before that call. The gun and the flamethrower
 * instead prepare inactive bursts, which show their effects whenever they are activated. Dynamite
 * carries its damage on a detonator in front of the hull.
 */
#include "engine/Render/Animator.h"
#include "framework/UI/GeneralHelpers/DisableAfterPlay.h"
#include "game/Combat/SpareParts/KorvexPendulum.h"
#include "game/Combat/SpareParts/Weapon/Knockback.h"
#include "game/Combat/SpareParts/Weapon/SawHingeJoint.h"
#include "game/Combat/SpareParts/Weapon/SparePartRangeWeapon.h"
#include "game/Combat/SpareParts/Weapon/SparePartWeapon_Dynamite.h"
#include "game/Combat/SpareParts/Weapon/SparePartWeapon_Flamethrower.h"
#include "scenes/Combat/CombatPools.h"
#include "scenes/Combat/PartBuilder.h"

namespace Korvex {

namespace {

using namespace pieces;
using Property = AnimationTrack::Property;

// Between(0.2, 0.6, 0.3) is a box of 0.4 by 0.6 around x = 0.4. The left end must be the smaller
// one.
Shape Between(float left, float right, float halfHeight) {
    return Shape::Box({right - left, 2 * halfHeight}, {(left + right) / 2, 0});
}

/// A part's object that shows an effect for as long as its emitter plays, each time it is activated.
Object& Burst(Object& part, std::string name, Vec2 position, ParticleStyle style) {
    // Starts inactive, so nothing plays in a new part. The emitter is a child of the burst, so
    // switching the burst off takes it along.
    Object& burst = part.AddChild(std::move(name)).SetLocalPosition(position).SetActive(false);
    burst.Add<DisableAfterPlay>().PS = Particles(burst, std::move(style), Depth::Smoke);
    return burst;
}

}  // namespace

// A child of its own lets the trigger sit on the Harm layer while its carrier stays on Hull or
// Striker.
Collider& PartBuilder::Harm(Object& carrier, Shape shape) {
    Object& edge = carrier.AddChild("Harm");
    edge.Add<Damage>().TriggerStayDamagePeriod = m_part.Period;
    return Trigger(edge, std::move(shape), CombatLayer::Harm);
}

// The general striker surface goes on first, because PieceSurface only overrides what the kind's
// tuning names.
Collider& PartBuilder::Striker(Body& piece, Shape shape) const {
    Collider& striker = Solid(piece.Owner(), std::move(shape), CombatLayer::Striker);
    striker.SparesFamily = true;
    striker.Friction = m_tuning.Surfaces.Striker.Friction;
    striker.Bounciness = m_tuning.Surfaces.Striker.Bounciness;
    PieceSurface(striker);
    return striker;
}

// `striker` is the body that the weapon strikes with, and `carrier` is the object that the harm
// moves with. They differ for the saw, whose harm stays with the part. Begin happens in here, so
// callers may add layers only afterwards.
Collider& PartBuilder::ContactWeapon(Shape hull, Body& striker, Object& carrier, Shape harm) {
    auto& weapon = Begin<SparePartWeapon>(std::move(hull));
    Collider& edge = Harm(carrier, std::move(harm));
    weapon.DComp = edge.Owner().Get<Damage>();
    // The push points ahead along the part's x axis, then is turned by KnockLift.
    edge.Owner().Add<Knockback>().Impulse = Vec2{m_part.Knock, 0}.Rotated(m_weapons.KnockLift);
    weapon.WeaponRB = striker;
    // The blade hangs on the striker and moves with it. It is added before the body, so the body
    // covers its root.
    Layer(striker.Owner(), "blade");
    Layer(m_object, "body");
    return edge;
}

void PartBuilder::Blade(float halfWidth) {
    // Blades hurt farther than they are solid, so that one that is pressed against a car keeps cutting.
    const Shape hull = Shape::Polygon({{-Edge, -0.4f}, {Edge, -halfWidth}, {Edge, halfWidth}, {-Edge, 0.4f}});
    // The knife's harm is widened from 0.15 to 0.28; the spikes keep their 0.36.
    ContactWeapon(hull, m_body, m_object, Between(0.2f, m_weapons.BladeTip, std::max(halfWidth, 0.28f)));
}

void PartBuilder::Spear() {
    Body& shaft = MovingPiece("Shaft");
    // At rest the shaft fills the space from the housing's front at 0.1 to the edge of the cell.
    // The harm hangs on the shaft too, so it goes out with each stroke.
    Striker(shaft, Between(0.1f, Edge, 0.16f));
    Stroke(shaft);
    ContactWeapon(Block({-Edge, -0.4f}, {0.1f, 0.4f}), shaft, shaft.Owner(), Between(0.2f, m_weapons.BladeTip, 0.3f));
}

void PartBuilder::Hammer() {
    Body& head = MovingPiece("Head");
    Striker(head, Shape::Circle(0.26f, {0.34f, 0}));

    // Scales the hinge's hard stops against the angle at which the pendulum turns back. With a
    // reach of 60, a swing of 1.2 puts the stops at 72, clear of the turning points.
    const float swing = m_tuning.Piece(m_part.Kind).Swing;
    auto& hinge = head.Owner().Add<HingeJoint>();
    hinge.ConnectedBody = m_body;
    // The pivot lies behind the middle, 0.59 from the centre of the round head.
    hinge.Anchor = {-0.25f, 0};
    hinge.Limits = Vec2{-swing, swing} * m_part.Reach;
    hinge.Motor.MaxTorque = m_part.Strength;

    auto& pendulum = head.Owner().Add<KorvexPendulum>();
    pendulum.LeftRightAngleBorders = {-m_part.Reach, m_part.Reach};
    // One cycle goes from side to side and back, four times the reach: 60 in a cycle of 1.2 makes
    // 200.
    pendulum.MotorSpeed = 4 * m_part.Reach / m_part.Cycle;

    // The head sweeps through the cells above and below, which belong to its own car.
    const Shape hull = Block({-Edge, -0.4f}, {0.2f, 0.4f});
    ContactWeapon(hull, head, head.Owner(), Between(0.2f, m_weapons.BladeTip, 0.46f)).SparesFamily = true;
}

void PartBuilder::Saw() {
    constexpr Vec2 Hub{0.225f, 0};
    Body& disc = MovingPiece("Disc");
    // The disc's origin is moved to the axle and its circle is centred there, so it spins without
    // wobbling.
    disc.Owner().SetLocalPosition(Hub);
    Striker(disc, Shape::Circle(0.36f));

    auto& hinge = disc.Owner().Add<HingeJoint>();
    hinge.ConnectedBody = m_body;
    // One full turn per cycle: a cycle of 0.5 makes 720 degrees a second.
    hinge.Motor = {360 / m_part.Cycle, m_part.Strength};
    disc.Owner().Add<SawHingeJoint>().MyJoint = hinge;

    // The harm stays on the part, as a circle needs no turning. It reaches 0.04 past BladeTip.
    ContactWeapon(Block({-Edge, -0.4f}, {0, 0.4f}), disc, m_object,
                  Shape::Circle(0.38f, {m_weapons.BladeTip - 0.34f, 0}));
    // The picture is drawn around the part's middle, but its parent now sits at the hub, so the
    // offset moves it back. The sprite exists only once ContactWeapon has run.
    disc.Owner().GetInChildren<SpriteRenderer>()->Offset = -Hub;
}

void PartBuilder::Dynamite() {
    auto& dynamite = Begin<SparePartWeapon_Dynamite>(Block({-Edge, -0.4f}, {0.4f, 0.4f}));
    dynamite.WeaponRB = m_body;
    // Set before Finish, which would otherwise choose debris.
    dynamite.SpawnMeOnDestroy = CombatPool::Explosion;
    dynamite.BlastUID = CombatPool::Blast;
    dynamite.BlastPoint = m_object.AddChild("BlastPoint").SetLocalPosition({m_weapons.BlastAhead, 0});

    // As a shot, it meets neither other shots nor blades' edges.
    Object& detonator = m_object.AddChild("Detonator");
    // Reaches from inside the hull to 0.22 beyond its front at 0.4, so it touches a target first.
    // It needs its own object because the hull holds another layer.
    Solid(detonator, Between(0.3f, 0.62f, 0.4f), CombatLayer::Shot).SparesFamily = true;
    dynamite.DComp = detonator.Add<Damage>();
    dynamite.DComp->bExplosion = true;
    dynamite.DComp->ExplosionForce = m_part.Strength;

    Layer(m_object, "blade");
    Layer(m_object, "body");
}

void PartBuilder::Gun() {
    // Short at the front, so that a shot starts clear of it.
    Begin<SparePartRangeWeapon>(Block({-Edge, -Edge}, {0.42f, 0.4f}));
    Object& picture = Layer(m_object, "body").Owner();

    const ShotTuning& shot = m_tuning.Shots.at(m_part.Shot);
    auto& gun = m_object.Add<SpawnProjectiles>();
    gun.ProjectileUID = m_part.Shot;
    // The push that brings the shot's mass to its speed: 0.2 at a speed of 15 needs 3.
    gun.Force = shot.Speed * shot.Mass;
    gun.SpreadingAngle = m_part.Spread;
    gun.TickDeltaTimeInSec = m_part.Reload;
    gun.InitialDelay = m_weapons.FirstShotAfter;
    gun.Muzzle = m_object.AddChild("Muzzle").SetLocalPosition(m_part.Muzzle).SetLocalRotation(m_part.Pitch);

    // The heavier the gun, the longer it reloads, and the more of a show it makes.
    const float seconds = std::min(m_part.Reload * 0.6f, 0.4f);
    // A reload of 0.5 gives 0.3 seconds and 3 puffs. From a reload of about 0.67 on, the cap holds
    // it at 0.4 seconds and 4 puffs.
    const ParticleStyle smoke{.Sprites = Fx({"dust"}),
                              .Burst = int(seconds * 10),
                              .Duration = seconds,
                              .Lifetime = {seconds / 2, seconds},
                              .Speed = {1, 3},
                              .Direction = 0,
                              .Spread = 35,
                              .Drag = 3,
                              .Size = {0.3f, 0.45f},
                              .Growth = 2,
                              .FadeFrom = 0.2f};
    gun.VFXGO = Burst(*gun.Muzzle, "Firing", {}, smoke);
    SpriteRenderer& flash = Picture(*gun.VFXGO, "fx/muzzle", Depth::Effect);
    flash.Offset = {0.47f, 0};
    flash.Owner().SetLocalScale(0.55f + seconds * 1.5f);
    // The flash goes out after 0.07 seconds, and its first key lights it again at the next shot.
    // Meanwhile the gun's picture jumps back, by 0.12 at the full 0.4 seconds, and is home after
    // 0.28. Only the picture moves, not the hull.
    gun.VFXGO->Add<Animator>(
        AnimationClip{.Tracks = {{flash.Owner(), Property::Active, {{0, 1}, {0.07f, 0}}},
                                 {picture, Property::X, {{0, -0.3f * seconds}, {0.7f * seconds, 0}}}},
                      .Loop = false});
}

void PartBuilder::Flamethrower() {
    constexpr float JetLength = 2.8f;  // of its picture
    auto& weapon = Begin<SparePartWeapon_Flamethrower>(Block());
    Layer(m_object, "body");

    const float length = m_part.Reach, seconds = m_part.Cycle;
    // Speed times lifetime carries an ember between 0.6 and 1.2 times the reach, before gravity
    // bends its path.
    const ParticleStyle embers{.Sprites = Fx({"flame"}),
                               .Rate = 24,
                               .Duration = seconds,
                               .Lifetime = {0.2f, 0.3f},
                               .Speed = {length * 3, length * 4},
                               .Direction = 0,
                               .Spread = 9,
                               .Gravity = -12,
                               .Size = {0.15f, 0.25f},
                               .Growth = 2.2f,
                               .FadeFrom = 0.7f};
    Object& flame = Burst(m_object, "Flame", m_part.Muzzle, embers);
    // Trigger, damage and sound sit on the burst itself, so they work only while it is active. The
    // shape is measured from the muzzle, not from the part's middle.
    Trigger(flame, Shape::Polygon({{-0.1f, -0.2f}, {length, -0.33f}, {length, 0.2f}, {-0.1f, 0.15f}}),
            CombatLayer::Harm);
    flame.Add<Damage>().TriggerStayDamagePeriod = m_part.Period;
    Sound(flame, "Flame");

    SpriteRenderer& jet = Picture(flame, "fx/flame_jet", Depth::Shot);
    // Shifts the picture by almost half its length, so that its scaling stretches it away from the
    // muzzle and not both ways.
    jet.Offset = {JetLength / 2 - 0.03f, 0};
    const float full = length / JetLength;
    AnimationTrack flicker{jet.Owner(), Property::ScaleY, {}, false};
    // Alternates between 0.85 and 1.1 every 0.05 seconds. A cycle of 0.18 gets keys at 0, 0.05,
    // 0.1 and 0.15; the closing key at 0.18 then comes last, so the times keep rising.
    for (int i = 0; i * 0.05f < seconds; ++i) flicker.Keys.push_back({float(i) * 0.05f, i % 2 ? 1.1f : 0.85f});
    flicker.Keys.push_back({seconds, 0.2f});
    flame.Add<Animator>(AnimationClip{
        .Tracks = {{jet.Owner(), Property::ScaleX, {{0, full / 2}, {0.08f, full}}}, flicker}, .Loop = false});

    // Sits on the part and not on the flame, which is inactive between bursts.
    weapon.ToggleDamageComp = m_object.Add<ToggleDamage_Flamethrower>();
    weapon.ToggleDamageComp->ToggleMe = flame;
    weapon.ToggleDamageComp->TickDeltaTimeInSec = m_part.Reload;
}

}  // namespace Korvex
