/*
 * Turns an empty object into the template of one spare part. Build makes a short-lived builder,
 * whose constructor gives the object its body, then runs the recipe for the part's kind and ends
 * with Finish, which adds what all parts share. A recipe must reach Begin before its first Layer,
 * because Layer and Finish both write through m_behaviour. Moving pieces may be made earlier,
 * since they only touch the bodies.
 */
#include "scenes/Combat/PartBuilder.h"

#include "game/Combat/DamageSystem/FlashHit.h"
#include "game/Combat/DamageSystem/Health.h"
#include "game/Combat/SpareParts/KorvexRelativeJoint2D.h"
#include "game/Combat/SpareParts/PilotSparePart.h"
#include "game/Combat/SpareParts/SparePartEngine.h"
#include "game/Combat/SpareParts/UI/UISparePartBase.h"
#include "scenes/Combat/CombatPools.h"
#include "scenes/Widgets.h"

namespace Korvex {

using namespace pieces;

// The builder keeps references to its arguments, so it lives no longer than this call. A new kind
// needs a case in the switch: without one, Finish would run with m_behaviour still unset.
void PartBuilder::Build(Object& object, const PartTuning& part, const CombatTuning& tuning) {
    PartBuilder builder(object, part, tuning);
    switch (part.Kind) {
        using enum PartKind;
        case Pilot: builder.Pilot(); break;
        case Box: builder.Plain<SparePartBase>(Block()); break;
        // A right triangle: the square corner is at the bottom left, and the slope falls from the
        // top left to the bottom right.
        case Wedge: builder.Plain<SparePartBase>(Shape::Polygon({{-Edge, Edge}, {-Edge, -Edge}, {Edge, -Edge}})); break;
        case Engine: builder.Plain<SparePartEngine>(Block()); break;
        case Wheel: builder.Wheel(); break;
        case Propeller:
        case Jet: builder.Thruster(); break;
        case Spring: builder.Spring(); break;
        case Pusher: builder.Pusher(); break;
        case Rotator: builder.Rotator(); break;
        // The argument is half the height of the hull's front. The knife narrows from 0.8 at the
        // back to 0.3, the spikes only to 0.72.
        case Knife: builder.Blade(0.15f); break;
        case Spikes: builder.Blade(0.36f); break;
        case Spear: builder.Spear(); break;
        case Hammer: builder.Hammer(); break;
        case Saw: builder.Saw(); break;
        case Dynamite: builder.Dynamite(); break;
        case Gun: builder.Gun(); break;
        case Flamethrower: builder.Flamethrower(); break;
    }
    builder.Finish();
}

// The body starts with the whole mass of the part; MovingPiece later moves shares of it to the
// pieces.
PartBuilder::PartBuilder(Object& object, const PartTuning& part, const CombatTuning& tuning)
    : m_object(object), m_part(part), m_tuning(tuning), m_weapons(tuning.Weapons), m_body(object.Add<Body>()) {
    m_body.Mass = part.Mass;
    m_body.InertiaScale = tuning.Arena.BlockInertia;
}

// Lists the eight corners counter-clockwise. By default the flat bottom runs from -0.41 to 0.41,
// and the cuts take the last 0.07 on each side. Both sides of the box must be longer than 0.14, or
// the cuts would cross.
Shape PartBuilder::Block(Vec2 min, Vec2 max) {
    constexpr float Cut = 0.07f;
    return Shape::Polygon({{min.x + Cut, min.y},
                           {max.x - Cut, min.y},
                           {max.x, min.y + Cut},
                           {max.x, max.y - Cut},
                           {max.x - Cut, max.y},
                           {min.x + Cut, max.y},
                           {min.x, max.y - Cut},
                           {min.x, min.y + Cut}});
}

Collider& PartBuilder::Hull(Object& object, Shape shape) const {
    Collider& hull = Solid(object, std::move(shape), CombatLayer::Hull);
    hull.Friction = m_tuning.Surfaces.Hull.Friction;
    hull.Bounciness = m_tuning.Surfaces.Hull.Bounciness;
    return hull;
}

// What the piece gains the part's body loses, so the total stays as tuned: a mass of 2 with a
// share of 0.25 gives a piece of 0.5 and leaves 1.5. The share must be below 1 to leave the body
// any mass.
Body& PartBuilder::MovingPiece(std::string name) {
    const PieceTuning& tuning = m_tuning.Piece(m_part.Kind);
    auto& piece = m_object.AddChild(std::move(name)).Add<Body>();
    piece.Mass = m_part.Mass * tuning.MassShare;
    piece.InertiaScale = tuning.InertiaScale.value_or(m_body.InertiaScale);
    m_body.Mass -= piece.Mass;
    return piece;
}

// A value that the tuning leaves out keeps what the collider already has, so the general surface
// must be set before this call, as Striker does.
void PartBuilder::PieceSurface(Collider& collider) const {
    const PieceTuning& tuning = m_tuning.Piece(m_part.Kind);
    collider.Friction = tuning.Friction.value_or(collider.Friction);
    collider.Bounciness = tuning.Bounciness.value_or(collider.Bounciness);
}

// For a type named WHEEL, UID 3 and layer "wheel" this gives "parts/WHEEL_3.wheel".
std::string PartBuilder::LayerName(std::string_view layer) const {
    return fmt::format("parts/{}_{}.{}", NameOf(m_part.Type), m_part.UID, layer);
}

// Only the layer called "paint" takes a side's colour. Each sprite is also entered in the
// behaviour's list, in the order of the calls, which is why Begin has to come first.
SpriteRenderer& PartBuilder::Layer(Object& parent, std::string_view layer) {
    SpriteRenderer& sprite = layer == "paint" ? Paint(parent, LayerName(layer)) : Picture(parent, LayerName(layer));
    m_behaviour->m_sprites.emplace_back(sprite);
    return sprite;
}

void PartBuilder::Stroke(Body& piece) {
    // The motor alone would let the piece sag, so it runs on a rail without a spring.
    auto& rail = piece.Owner().Add<SpringJoint>();
    rail.ConnectedBody = m_body;
    rail.Axis = {1, 0};
    rail.Frequency = 0;
    rail.Travel = {0, m_part.Reach};

    auto& motor = piece.Owner().Add<RelativeJoint>();
    motor.ConnectedBody = m_body;
    motor.MaxForce = m_part.Strength;
    // The motor only pushes along the rail and adds no turning force of its own.
    motor.MaxTorque = 0;

    auto& driver = piece.Owner().Add<KorvexRelativeJoint2D>();
    driver.bMove = true;
    driver.Direction = {1, 0};
    driver.Range = m_part.Reach;
    // Out and back is twice the reach, covered in one cycle: a reach of 0.5 and a cycle of 2 give
    // a speed of 0.5.
    driver.Speed = 2 * m_part.Reach / m_part.Cycle;
}

void PartBuilder::Finish() {
    // A recipe that has chosen its own remains, as Dynamite does with its explosion, keeps them.
    // This works only because Finish runs after the recipe.
    if (m_behaviour->SpawnMeOnDestroy.empty()) m_behaviour->SpawnMeOnDestroy = CombatPool::Debris(m_part.Material);

    auto& flash = m_object.Add<FlashHit>();
    flash.FlashDuration = 0.09f;
    flash.FlashColor = Color::Hex(0xff7060);
    m_object.Add<Health>().FlashHitComp = flash;
    HealthBar();
}

void PartBuilder::HealthBar() {
    constexpr float PixelsPerCell = 120;
    constexpr Vec2 Size{100, 32};
    // The canvas is laid out in pixels and scaled so that 120 of them make one cell. The bar is
    // thus 0.83 of a cell wide, and its top, 38 + 16 = 54 pixels above the middle, lies at 0.45,
    // within the hull's edge.
    Object& root = m_object.AddChild("HealthBar").Sized(Size).SetLocalScale(1 / PixelsPerCell);
    root.Add<Canvas>(Canvas::Space::World, Depth::HealthBar);

    // The root stays in the middle and is turned upright, so the bar is at the top of the cell however the part lies.
    Object& plate = ui::Bar(root, "Bar", Size, theme::Green).At(Anchor::Center, {0, 38});
    auto& bar = root.Add<UISparePartBase>();
    bar.HPSlider = plate.Get<Slider>();
    bar.HPLabel = ui::Label(plate, "Label", theme::Small, "", {Size.x, 44}).Get<Text>();
}

void PartBuilder::Pilot() {
    auto& pilot = Begin<PilotSparePart>(Block());
    Layer(m_object, "body");
    Layer(m_object, "paint");
    Object& face = Layer(m_object, "face").Owner();
    Object& wince = Layer(m_object, "wince").Owner().SetActive(false);
    Layer(m_object, "frame");

    constexpr float Seconds = 0.6f;
    constexpr auto Active = AnimationTrack::Property::Active;
    // The trigger swaps the two faces for 0.6 seconds. The tracks mirror each other, so exactly
    // one face shows at the start and at the end.
    pilot.m_pilotExressions = m_object.Add<Animator>();
    pilot.m_pilotExressions->Triggered[PilotSparePart::WinceTrigger].Tracks = {
        {face, Active, {{0, 0}, {Seconds, 1}}},
        {wince, Active, {{0, 1}, {Seconds, 0}}},
    };
}

// Defined here and not in the header, so only this file can instantiate it. The crop keeps the
// middle three quarters each way, about 0.56 of the picture's area; a body drawn into the outer
// eighth would be cut off.
template <class Behaviour>
void PartBuilder::Plain(Shape hull) {
    Begin<Behaviour>(std::move(hull));
    // These make up most of a car, and the margin of their canvas is empty.
    Layer(m_object, "body").Shown = {{0.125f, 0.125f}, {0.875f, 0.875f}};
}

}  // namespace Korvex
