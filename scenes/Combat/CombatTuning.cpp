#include "scenes/Combat/CombatTuning.h"

namespace Korvex {

void ArenaTuning::Members(JsonRecord& json) {
    json("Gravity", Gravity)("BlockInertia", BlockInertia)("Start", Start)("Ceiling", Ceiling);
    json("WallX", WallX)("WallSpeed", WallSpeed);
    json("SpikesAfter", SpikesAfter)("SpikePeriod", SpikePeriod)("SpikeDamage", SpikeDamage);
    json.Check(WallSpeed > 0 && SpikeDamage > 0, "the walls have to end the fight");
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
    json("Arena", Arena)("Shots", Shots)("Parts", Parts);
    for (const PartTuning& part : Parts) {
        json.Check(part.Kind != PartKind::Gun || Shots.contains(part.Shot),
                   fmt::format("the gun {} fires the unknown shot \"{}\"", part.UID, part.Shot));
    }
}

}  // namespace Korvex
