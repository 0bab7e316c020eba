#pragma once

#include "game/Combat/SpareParts/SparePartBase.h"
#include "scenes/Combat/CombatTuning.h"
#include "scenes/Combat/Pieces.h"

namespace Korvex {

/// Fills the template of one spare part. Coordinates are cells from the middle of the unturned part, as in its icon.
class PartBuilder {
public:
    static void Build(Object& object, const PartTuning& part, const CombatTuning& tuning);

private:
    /// The farthest that a hull reaches: a little short of the cell, so that parts side by side don't rub.
    static constexpr float Edge = 0.48f;

    PartBuilder(Object& object, const PartTuning& part, const CombatTuning& tuning);

    // PartBuilder.cpp: what all parts share, and the plain ones.

    /// Gives the part its behaviour and its solid shape. Each kind calls it first.
    template <class Behaviour>
    Behaviour& Begin(Shape hull) {
        auto& behaviour = m_object.Add<Behaviour>();
        m_behaviour = behaviour;
        Hull(m_object, std::move(hull));
        return behaviour;
    }
    /// A box with cut corners, which slides along its like without catching.
    static Shape Block(Vec2 min = {-Edge, -Edge}, Vec2 max = {Edge, Edge});
    Collider& Hull(Object& object, Shape shape) const;
    /// A child with a body of its own, which takes its share of the part's mass.
    Body& MovingPiece(std::string name);
    /// The surface of the kind's moving piece, where it differs from `collider`'s.
    void PieceSurface(Collider& collider) const;
    /// Shows a layer of the part's picture, over those shown so far.
    SpriteRenderer& Layer(Object& parent, std::string_view layer);
    std::string LayerName(std::string_view layer) const;
    /// Slides a piece out to the right and back.
    void Stroke(Body& piece);
    void Finish();
    void HealthBar();

    void Pilot();
    template <class Behaviour>
    void Plain(Shape hull);

    // DriveParts.cpp

    void Wheel();
    void Thruster();
    void Spring();
    void Pusher();
    void Rotator();

    // WeaponParts.cpp

    /// A child trigger of `carrier` that hurts what it overlaps, every period.
    Collider& Harm(Object& carrier, Shape shape);
    /// Makes a moving piece solid to all but its own car.
    Collider& Striker(Body& piece, Shape shape) const;
    /// A contact weapon that strikes with a moving piece, or with the part itself.
    Collider& ContactWeapon(Shape hull, Body& striker, Object& carrier, Shape harm);

    void Blade(float halfWidth);
    void Spear();
    void Hammer();
    void Saw();
    void Dynamite();
    void Gun();
    void Flamethrower();

    Object& m_object;
    const PartTuning& m_part;
    const CombatTuning& m_tuning;
    const WeaponsTuning& m_weapons;
    Body& m_body;
    Ref<SparePartBase> m_behaviour;
};

}  // namespace Korvex
