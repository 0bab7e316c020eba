#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/Utils/JsonRecord.h"
#include "game/Data/FSparePart.h"

namespace Korvex {

class SparePartsConfig;

/// Lengths are in cells, times in seconds, and a plain block has a mass of about 1.
struct ArenaTuning {
    float Gravity = 0;
    float BlockInertia = 1;  // times a block's true inertia; more makes welded frames stiffer
    Vec2 Start;              // the opponent's starting point; the player's is its mirror image
    float LowestStart = 0;   // the height that a car's lowest part starts at, at least
    float StartDelay = 0;    // that the cars are held still for; half of it passes under the fading overlay
    float Ceiling = 0;
    float WallX = 0, WallSpeed = 0;
    float SpikesAfter = 0, SpikePeriod = 0, SpikeLength = 0;
    int SpikeDamage = 0;

    void Members(JsonRecord& json);
};

/// How a kind of collider slides and bounces.
struct SurfaceTuning {
    float Friction = -1, Bounciness = -1;

    void Members(JsonRecord& json);
};

/// Every collider of a fight is one of these.
struct SurfacesTuning {
    SurfaceTuning Hull;     // of the parts' blocks
    SurfaceTuning Striker;  // of the moving pieces that strike
    SurfaceTuning Ground, Wall;

    void Members(JsonRecord& json);
};

/// What all weapons of a kind share.
struct WeaponsTuning {
    float BladeTip = 0;        // how far from a part's middle its blade hurts
    float KnockLift = 0;       // degrees upward of the knock of a contact weapon
    float FirstShotAfter = 0;  // a gun's first shot after the fight begins or goes on
    float ShotLifetime = 0;
    float BlastRadius = 0, BlastLifetime = 0;
    float BlastAhead = 0;  // how far in front of the dynamite its blast is

    void Members(JsonRecord& json);
};

/// The moving piece of each part of a kind: a wheel's tyre, a spring's top, a spear's shaft, a saw's disc.
struct PieceTuning {
    float MassShare = 0;                        // of the part's mass
    std::optional<float> InertiaScale;          // in place of the blocks'
    std::optional<float> Friction, Bounciness;  // in place of its surface's
    float Frequency = 0;                        // of a wheel's suspension, in hertz
    float Damping = 0;                          // of a spring, as a ratio
    float Travel = 0;                           // of a wheel's suspension, or a spring's top above its rest
    float Feeler = 0;                           // how far beyond its tyre a wheel feels the ground
    float Swing = 0;                            // the limit of a hammer's swing, as a share of its reach

    void Members(JsonRecord& json);
};

struct ShotTuning {
    std::string Picture, Sound;
    float Radius = 0, Mass = 0;
    float Speed = 0, GravityScale = 1;
    float Push = 0;         // the force on what it hits, on top of its momentum
    bool Explodes = false;  // it looks like a rocket in flight and on impact

    void Members(JsonRecord& json);
};

/// Which builder makes a part's template.
enum class PartKind {
    Pilot,
    Box,
    Wedge,
    Wheel,
    Engine,
    Propeller,
    Jet,
    Spring,
    Pusher,
    Rotator,
    Knife,
    Spikes,
    Spear,
    Hammer,
    Saw,
    Dynamite,
    Gun,
    Flamethrower
};
constexpr auto EnumNames(PartKind) {
    return std::array{"Pilot", "Box",    "Wedge",  "Wheel",    "Engine", "Propeller",
                      "Jet",   "Spring", "Pusher", "Rotator",  "Knife",  "Spikes",
                      "Spear", "Hammer", "Saw",    "Dynamite", "Gun",    "Flamethrower"};
}

/// What a part is made of, and so what it bursts into.
enum class PartMaterial { Carton, Wood, Steel, Tech, Gold };
constexpr auto EnumNames(PartMaterial) {
    return std::array{"carton", "wood", "steel", "tech", "gold"};
}

/// How a part behaves, besides the stats that the player sees. Each kind reads the numbers that it needs.
struct PartTuning {
    EType Type = EType::TBA;
    std::string UID;
    PartKind Kind = PartKind::Box;
    PartMaterial Material = PartMaterial::Steel;
    float Mass = 1;
    float Strength = 0;  // the torque or force of its motor; a spring's hertz; the push of dynamite
    float Reach = 0;     // how far it slides or burns, in cells; or turns, in degrees
    float Cycle = 0;     // how long one stroke out and back, one turn or one burst of flame takes
    float Period = 0;    // between two hits on the same target
    float Knock = 0;     // the impulse of each of those hits
    float Reload = 0;    // between two shots or bursts
    float Spread = 0;    // of a gun, degrees to either side
    float Pitch = 0;     // of a gun, degrees upward
    Vec2 Muzzle{0.68f, 0.075f};
    std::string Shot;

    void Members(JsonRecord& json);
};

/// The physical side of a fight: content/data/combat.json.
struct CombatTuning {
    ArenaTuning Arena;
    SurfacesTuning Surfaces;
    WeaponsTuning Weapons;
    std::map<std::string, PieceTuning> Pieces;  // by the name of their part's kind
    std::map<std::string, ShotTuning> Shots;    // by their pools' tags
    std::vector<PartTuning> Parts;

    /// The piece of that kind of part; the load makes sure that each kind that has one has its tuning.
    const PieceTuning& Piece(PartKind kind) const { return Pieces.at(NameOf(kind)); }

    static constexpr char File[] = "data/combat.json";

    /// Empty, after an error line for each fault, when the file is faulty.
    static CombatTuning Load(const ContentReader& read = Assets::ReadFile);
    /// Gives an error line for each part of the catalogue without its tuning, and each tuning of no part or of one that
    /// is tuned already. The shots' pictures are checked with the other pictures.
    void CheckAgainst(const SparePartsConfig& catalogue) const;
    void Members(JsonRecord& json);
};

}  // namespace Korvex
