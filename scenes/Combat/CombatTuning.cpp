#include "scenes/Combat/CombatTuning.h"

#include <set>

#include "game/Configs/GameData.h"
#include "game/Data/FCar.h"

namespace Korvex {

namespace {

/// The kinds of part that have a moving piece.
constexpr std::array KindsWithPieces{PartKind::Wheel, PartKind::Spring, PartKind::Pusher, PartKind::Rotator,
                                     PartKind::Spear, PartKind::Hammer, PartKind::Saw};

/// Of `readers`, the members that `kind` has no reader of: those that its tuning may leave out.
std::vector<std::string_view> UnreadBy(
    PartKind kind, std::initializer_list<std::pair<std::string_view, std::vector<PartKind>>> readers) {
    std::vector<std::string_view> unread;
    for (const auto& [member, kinds] : readers) {
        if (std::ranges::count(kinds, kind) == 0) unread.push_back(member);
    }
    return unread;
}

}  // namespace

// The ranges keep a fight within what the physics can hold: lengths in cells, times in seconds, masses near 1.

void ArenaTuning::Members(JsonRecord& json) {
    json("Gravity", Gravity, 0.f, 100.f)("BlockInertia", BlockInertia, 0.1f, 1000.f)("Start", Start);
    json("LowestStart", LowestStart, 0.f, 100.f)("StartDelay", StartDelay, 0.f, 10.f)("Ceiling", Ceiling, 6.f, 1000.f);
    json("WallX", WallX, 8.f, 100.f)("WallSpeed", WallSpeed, 0.1f, 10.f)("SpikesAfter", SpikesAfter, 0.f, 50.f);
    json("SpikePeriod", SpikePeriod, 0.02f, 60.f)("SpikeLength", SpikeLength, 0.05f, 100.f);
    json("SpikeDamage", SpikeDamage, 10, 1'000'000);
    if (json.Failed()) return;  // a value out of its own range is named once, and not again for its neighbours

    // A car as large as the grid starts clear of the other one and of its wall, and under the ceiling.
    constexpr float HalfWidth = FCar::Columns / 2.f, Height = FCar::Rows;
    json.CheckRange("Start.x", Start.x, HalfWidth, WallX - HalfWidth);
    json.CheckRange("Start.y", Start.y, -100.f, Ceiling - Height);
    json.CheckRange("LowestStart", LowestStart, 0.f, Ceiling - Height);
    // The walls meet WallX / WallSpeed seconds after the start: late enough that the spikes, once out, have time to
    // end the fight before the walls crush the cars, and soon enough that every fight ends within a minute and a half.
    constexpr float SpikesBeforeTheWallsMeet = 10, WallsMeetBy = 60;
    json.CheckRange("WallX / WallSpeed", WallX / WallSpeed, SpikesAfter + SpikesBeforeTheWallsMeet, WallsMeetBy);
}

void SurfaceTuning::Members(JsonRecord& json) {
    json("Friction", Friction, 0.f, 100.f)("Bounciness", Bounciness, 0.f, 1.f);
}

void SurfacesTuning::Members(JsonRecord& json) {
    json.Required("Hull", Hull).Required("Striker", Striker).Required("Ground", Ground).Required("Wall", Wall);
}

void WeaponsTuning::Members(JsonRecord& json) {
    json("BladeTip", BladeTip, 0.01f, 10.f)("KnockLift", KnockLift, -90.f, 90.f);
    json("FirstShotAfter", FirstShotAfter, 0.f, 60.f)("ShotLifetime", ShotLifetime, 0.05f, 60.f);
    json("BlastRadius", BlastRadius, 0.05f, 20.f)("BlastLifetime", BlastLifetime, 0.02f, 10.f);
    json("BlastAhead", BlastAhead, 0.f, 10.f);
}

void PieceTuning::Members(JsonRecord& json) {
    // A piece is of the kind that it is listed under, and its inertia and surface are its part's unless it says.
    using enum PartKind;
    const PartKind kind = ParseEnum<PartKind>(json.Name()).value_or(Box);
    json.MayLeaveOut(UnreadBy(kind, {{"Frequency", {Wheel}},
                                     {"Damping", {Spring}},
                                     {"Travel", {Wheel, Spring}},
                                     {"Feeler", {Wheel}},
                                     {"Swing", {Hammer}}}));
    json.MayLeaveOut({"InertiaScale", "Friction", "Bounciness"});
    // A tyre's spring of more than 100 hertz, on a tyre that holds most of its wheel's mass, throws its car out.
    json("MassShare", MassShare, 0.01f, 0.99f)("InertiaScale", InertiaScale)("Friction", Friction);
    json("Bounciness", Bounciness)("Frequency", Frequency, 0.f, 100.f)("Damping", Damping, 0.f, 100.f);
    json("Travel", Travel, 0.f, 10.f)("Feeler", Feeler, 0.f, 10.f)("Swing", Swing, 0.f, 10.f);
    if (InertiaScale) json.CheckRange("InertiaScale", *InertiaScale, 0.01f, 1000.f);
    if (Friction) json.CheckRange("Friction", *Friction, 0.f, 100.f);
    if (Bounciness) json.CheckRange("Bounciness", *Bounciness, 0.f, 1.f);
}

void ShotTuning::Members(JsonRecord& json) {
    constexpr float LeastMass = 0.001f, MostMass = 100, LeastSpeed = 0.1f, MostSpeed = 1000;
    json("Picture", Picture)("Sound", Sound)("Radius", Radius, 0.01f, 5.f)("Mass", Mass, LeastMass, MostMass);
    json("Speed", Speed, LeastSpeed, MostSpeed)("GravityScale", GravityScale, -10.f, 10.f);
    // A blast of more than 10000, or a shot that knocks its target harder than 100 (mass times speed), throws a whole
    // car out of the arena. The second is named only when both numbers are in their own ranges.
    json.Optional("Push", Push, 0.f, 1e4f).Optional("Explodes", Explodes);
    if (Mass >= LeastMass && Mass <= MostMass && Speed >= LeastSpeed && Speed <= MostSpeed)
        json.CheckRange("Mass * Speed", Mass * Speed, 0.f, 100.f);
}

void PartTuning::Members(JsonRecord& json) {
    json("Type", Type)("UID", UID)("Kind", Kind)("Material", Material)("Mass", Mass, 0.05f, 100.f);
    // Each kind reads only some of the numbers, and a gun's muzzle and pitch are as drawn unless it says.
    using enum PartKind;
    json.MayLeaveOut(UnreadBy(Kind, {{"Strength", {Wheel, Spring, Pusher, Rotator, Spear, Hammer, Saw, Dynamite}},
                                     {"Reach", {Spring, Pusher, Rotator, Spear, Hammer, Flamethrower}},
                                     {"Cycle", {Pusher, Rotator, Spear, Hammer, Saw, Flamethrower}},
                                     {"Period", {Knife, Spikes, Spear, Hammer, Saw, Flamethrower}},
                                     {"Knock", {Knife, Spikes, Spear, Hammer, Saw}},
                                     {"Reload", {Gun, Flamethrower}},
                                     {"Spread", {Gun}},
                                     {"Shot", {Gun}}}));
    json.MayLeaveOut({"Muzzle", "Pitch"});
    // A motor's torque or force, or a blast, of more than 10000, or a knock of more than 1000, throws a car out.
    json("Strength", Strength, 0.f, 1e4f)("Reach", Reach, 0.f, 360.f)("Cycle", Cycle, 0.f, 60.f);
    json("Period", Period, 0.f, 60.f)("Knock", Knock, 0.f, 1000.f)("Reload", Reload, 0.f, 60.f);
    json("Spread", Spread, 0.f, 90.f)("Pitch", Pitch, -90.f, 90.f)("Muzzle", Muzzle)("Shot", Shot);
    json.CheckRange("Muzzle.x", Muzzle.x, -5.f, 5.f);
    json.CheckRange("Muzzle.y", Muzzle.y, -5.f, 5.f);

    // Each of these kinds moves, strikes or fires on its own clock, which can't be quicker than a step.
    const auto isOneOf = [&](std::initializer_list<PartKind> kinds) { return std::ranges::count(kinds, Kind) > 0; };
    constexpr float Step = 0.02f;
    json.Check(Cycle >= Step || !isOneOf({Pusher, Rotator, Spear, Hammer, Saw, Flamethrower}), "needs a cycle",
               {"Cycle"});
    json.Check(Period >= Step || !isOneOf({Knife, Spikes, Spear, Hammer, Saw, Flamethrower}), "needs a period",
               {"Period"});
    json.Check(Reload >= Step || !isOneOf({Gun, Flamethrower}), "needs a reload time", {"Reload"});
    // A spring's strength is its frequency, in hertz, held as a tyre's is.
    if (Kind == Spring) json.CheckRange("Strength", Strength, 0.f, 100.f);
}

CombatTuning CombatTuning::Load(const ContentReader& read) {
    return LoadContent<CombatTuning>(File, read).value_or(CombatTuning());
}

void CombatTuning::CheckAgainst(const SparePartsConfig& catalogue) const {
    // A fight makes each part from its tuning: one without is left off the car, and a car without its pilot can't
    // fight.
    std::set<std::string> tuned;
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        const PartTuning& part = Parts[i];
        const std::string name = NameOf(part.Type) + '_' + part.UID;
        const auto fault = [&](std::string_view problem) {
            Log::Error("{}: Parts[{}]: {} {}", File, i, name, problem);
        };
        if (!tuned.insert(name).second) {
            fault("is given twice");
        } else if (!catalogue.Get(part.Type, part.UID)) {
            fault(fmt::format("is not in {}", DataFile::Parts));
        }
    }
    for (const auto& part : catalogue.Data) {
        if (!tuned.contains(part->Name())) {
            Log::Error("{}: {}: has no tuning in {}", DataFile::Parts, part->Name(), File);
        }
    }
}

void CombatTuning::Members(JsonRecord& json) {
    json.Required("Arena", Arena).Required("Surfaces", Surfaces).Required("Weapons", Weapons);
    json("Pieces", Pieces)("Shots", Shots)("Parts", Parts);
    if (json.Failed()) return;  // an entry that is at fault is left out, and would be named again as missing
    for (const auto& [name, piece] : Pieces) {
        json.Check(std::ranges::count(KindsWithPieces, ParseEnum<PartKind>(name).value_or(PartKind::Box)) > 0,
                   fmt::format("the pieces of \"{}\": no such kind has a moving piece", name));
    }
    for (const PartKind kind : KindsWithPieces) {
        json.Check(Pieces.contains(NameOf(kind)),
                   fmt::format("the moving piece of a {} needs its tuning", NameOf(kind)));
    }
    for (const PartTuning& part : Parts) {
        json.Check(part.Kind != PartKind::Gun || Shots.contains(part.Shot),
                   fmt::format("the gun {} fires the unknown shot \"{}\"", part.UID, part.Shot));
    }
}

}  // namespace Korvex
