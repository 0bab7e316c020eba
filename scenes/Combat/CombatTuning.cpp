#include "scenes/Combat/CombatTuning.h"

namespace Korvex {

namespace {

/// The kinds of part that have a moving piece.
constexpr std::array KindsWithPieces{PartKind::Wheel, PartKind::Spring, PartKind::Pusher, PartKind::Rotator,
                                     PartKind::Spear, PartKind::Hammer, PartKind::Saw};

}  // namespace

void ArenaTuning::Members(JsonRecord& json) {
    json("Gravity", Gravity)("BlockInertia", BlockInertia)("Start", Start)("LowestStart", LowestStart);
    json("StartDelay", StartDelay)("Ceiling", Ceiling)("WallX", WallX)("WallSpeed", WallSpeed);
    json("SpikesAfter", SpikesAfter)("SpikePeriod", SpikePeriod)("SpikeLength", SpikeLength)("SpikeDamage",
                                                                                             SpikeDamage);
    json.Check(WallSpeed > 0 && SpikeDamage > 0, "the walls have to end the fight");
    json.Check(BlockInertia > 0 && StartDelay >= 0 && SpikeLength > 0,
               "needs a block inertia, a start delay and spikes");
}

void SurfaceTuning::Members(JsonRecord& json) {
    json("Friction", Friction)("Bounciness", Bounciness);
    json.Check(Friction >= 0 && Bounciness >= 0 && Bounciness <= 1, "needs a friction, and a bounciness from 0 to 1");
}

void SurfacesTuning::Members(JsonRecord& json) {
    json("Hull", Hull)("Striker", Striker)("Ground", Ground)("Wall", Wall);
}

void WeaponsTuning::Members(JsonRecord& json) {
    json("BladeTip", BladeTip)("KnockLift", KnockLift)("FirstShotAfter", FirstShotAfter);
    json("ShotLifetime", ShotLifetime)("BlastRadius", BlastRadius)("BlastLifetime", BlastLifetime);
    json("BlastAhead", BlastAhead);
    json.Check(BladeTip > 0 && FirstShotAfter >= 0 && ShotLifetime > 0, "needs a blade's tip and shots that live");
    json.Check(BlastRadius > 0 && BlastLifetime > 0, "needs a blast that reaches and lasts");
}

void PieceTuning::Members(JsonRecord& json) {
    json("MassShare", MassShare)("InertiaScale", InertiaScale)("Friction", Friction)("Bounciness", Bounciness);
    json("Frequency", Frequency)("Damping", Damping)("Travel", Travel)("Feeler", Feeler)("Swing", Swing);
    json.Check(MassShare > 0 && MassShare < 1, "needs a share of its part's mass, between 0 and 1");
    json.Check(InertiaScale.value_or(1) > 0 && Friction.value_or(0) >= 0 && Bounciness.value_or(0) >= 0 &&
                   Bounciness.value_or(0) <= 1,
               "needs an inertia above 0, a friction of 0 or more and a bounciness from 0 to 1");
}

void ShotTuning::Members(JsonRecord& json) {
    json("Picture", Picture)("Sound", Sound)("Radius", Radius)("Mass", Mass);
    json("Speed", Speed)("GravityScale", GravityScale)("Push", Push)("Explodes", Explodes);
    json.Check(Radius > 0 && Mass > 0 && Speed > 0, "needs a radius, a mass and a speed");
}

void PartTuning::Members(JsonRecord& json) {
    json("Type", Type)("UID", UID)("Kind", Kind)("Material", Material)("Mass", Mass);
    json("Strength", Strength)("Reach", Reach)("Cycle", Cycle)("Period", Period)("Knock", Knock)("Reload", Reload);
    json("Spread", Spread)("Pitch", Pitch)("Muzzle", Muzzle)("Shot", Shot);

    using enum PartKind;
    const auto isOneOf = [&](std::initializer_list<PartKind> kinds) { return std::ranges::count(kinds, Kind) > 0; };
    json.Check(Mass > 0, "needs a mass");
    json.Check(Cycle > 0 || !isOneOf({Pusher, Rotator, Spear, Hammer, Saw, Flamethrower}), "needs a cycle");
    json.Check(Period > 0 || !isOneOf({Knife, Spikes, Spear, Hammer, Saw, Flamethrower}), "needs a period");
    json.Check(Reload > 0 || !isOneOf({Gun, Flamethrower}), "needs a reload time");
}

CombatTuning CombatTuning::Load() {
    return LoadContent<CombatTuning>("data/combat.json").value_or(CombatTuning());
}

void CombatTuning::Members(JsonRecord& json) {
    json("Arena", Arena)("Surfaces", Surfaces)("Weapons", Weapons)("Pieces", Pieces)("Shots", Shots)("Parts", Parts);
    for (const auto& [name, piece] : Pieces) {
        json.Check(std::ranges::count(KindsWithPieces, ParseEnum<PartKind>(name).value_or(PartKind::Box)) > 0,
                   fmt::format("the pieces of \"{}\": no such kind has a moving piece", name));
    }
    for (const PartKind kind : KindsWithPieces) {
        json.Check(Pieces.contains(NameOf(kind)),
                   fmt::format("the moving piece of a {} needs its tuning", NameOf(kind)));
    }
    const SurfacesTuning& surfaces = Surfaces;
    json.Check(std::ranges::all_of(std::array{surfaces.Hull, surfaces.Striker, surfaces.Ground, surfaces.Wall},
                                   [](const SurfaceTuning& surface) { return surface.Friction >= 0; }),
               "needs the surfaces of hulls, strikers, the ground and the walls");
    json.Check(Weapons.ShotLifetime > 0, "needs the tuning of the weapons");
    for (const PartTuning& part : Parts) {
        json.Check(part.Kind != PartKind::Gun || Shots.contains(part.Shot),
                   fmt::format("the gun {} fires the unknown shot \"{}\"", part.UID, part.Shot));
    }
}

}  // namespace Korvex
