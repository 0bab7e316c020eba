/*
 * Builds the parts that drive a car or move a piece of it: wheels, thrusters, springs, pushers and
 * rotators. Each method puts a behaviour on the part's object; all but the thruster also make a
 * second body with MovingPiece and tie it to the part's own. The part's numbers come from m_part,
 * and those shared by a whole kind from m_tuning.Piece. Strength and Reach change their meaning
 * with the kind, so a value that suits one method can't be carried over to another.
 */
#include "engine/Render/Animator.h"
#include "game/Combat/SpareParts/KorvexRelativeJoint2D.h"
#include "game/Combat/SpareParts/MetalSpring/SparePartMetalSpring.h"
#include "game/Combat/SpareParts/MetalSpring/SpringBetweenVisual.h"
#include "game/Combat/SpareParts/SparePartForce.h"
#include "game/Combat/SpareParts/SparePartWheel.h"
#include "scenes/Combat/PartBuilder.h"
#include "scenes/Theme.h"

namespace Korvex {

using namespace pieces;

void PartBuilder::Wheel() {
    constexpr float Radius = 0.56f;
    const PieceTuning& tuning = m_tuning.Piece(m_part.Kind);

    // The tyre is wider than its cell, so it passes through its own car.
    Body& tyre = MovingPiece("Tyre");
    Collider& tread = Hull(tyre.Owner(), Shape::Circle(Radius));
    tread.SparesFamily = true;
    PieceSurface(tread);
    Picture(tyre.Owner(), LayerName("wheel"), Depth::Wheel);

    // Here the behaviour is added and stored in m_behaviour by hand, where the other methods of
    // this file go through Begin with a shape for the part.
    auto& wheel = m_object.Add<SparePartWheel>();
    m_behaviour = wheel;
    Layer(m_object, "body");
    // With a Feeler of 0.1 this trigger has a radius of 0.66 against the tread's 0.56. It belongs
    // to the part and not to the tyre, so suspension travel shifts the margin between the two.
    Trigger(m_object, Shape::Circle(Radius + tuning.Feeler), CombatLayer::Feeler);

    wheel.WJoint = m_object.Add<WheelJoint>();
    wheel.WJoint->ConnectedBody = tyre;
    wheel.WJoint->Motor.MaxTorque = m_part.Strength;
    wheel.WJoint->Frequency = tuning.Frequency;
    wheel.WJoint->Travel = tuning.Travel;

    wheel.m_vfx = m_object.AddChild("Dust").SetActive(false);
    const ParticleStyle dust{.Sprites = Fx({"dust"}),
                             .Rate = 9,
                             .Loop = true,
                             .Lifetime = {0.35f, 0.6f},
                             .Speed = {0.6f, 1.4f},
                             .Direction = 155,
                             .Spread = 20,
                             .Size = {0.3f, 0.45f},
                             .Growth = 2,
                             .Colors = {theme::Paper.WithAlpha(0.8f)},
                             .FadeFrom = 0.2f};
    // The dust starts about 0.51 from the wheel's middle, low and to the rear, just inside the rim
    // at 0.56.
    Particles(*wheel.m_vfx, dust, Depth::Exhaust).Owner().SetLocalPosition({-0.25f, -0.45f});
}

void PartBuilder::Thruster() {
    auto& thruster = Begin<SparePartForce>(Block());
    thruster.CForce2D = m_object.Add<ConstantForce>();
    // A unit vector that gives only the forward direction. Strength isn't read here, and the
    // tuning of propellers and jets may leave it out.
    thruster.CForce2D->RelativeForce = {1, 0};

    // It blows along its own y axis, so the thruster's reversal of its x scale leaves the wind pointing backward.
    Object& wind = m_object.AddChild("Wind").SetLocalPosition({-0.6f, 0}).SetLocalRotation(90);
    thruster.m_windVFX = wind;
    ParticleStyle gusts{.Sprites = Fx({"wind"}),
                        .Rate = 22,
                        .Loop = true,
                        .Lifetime = {0.18f, 0.3f},
                        .Speed = {5, 8},
                        .Spread = 5,
                        .Area = {0.35f, 0},
                        .Size = {0.6f, 1},
                        .FaceVelocity = true};

    if (m_part.Kind == PartKind::Propeller) {
        Object& rotor = Layer(m_object, "rotor").Owner();
        // The rotor is flipped from 1 to -1 and back in 0.14 seconds, which looks like a blade
        // turning. The animator sits on the wind's object although its track drives the rotor.
        wind.Add<Animator>().Idle.Tracks = {
            {rotor, AnimationTrack::Property::ScaleY, {{0, 1}, {0.07f, -1}, {0.14f, 1}}}};
    } else {
        gusts.Rate = 40;
        gusts.Area.x = 0.2f;
        gusts.Colors = {Color::White, Color::Hex(0x4df3ff)};
    }
    Particles(wind, gusts, Depth::Exhaust);
    Layer(m_object, "body");
}

void PartBuilder::Spring() {
    auto& spring = Begin<SparePartMetalSpring>(Block({-Edge, -Edge}, {Edge, -0.2f}));
    Body& top = MovingPiece("Top");
    PieceSurface(Hull(top.Owner(), Block({-Edge, 0.2f}, {Edge, Edge})));
    // The sides run left, top, right, bottom. Only the upper one belongs to the sprung plate, so
    // what is fixed there rides on the spring.
    spring.LeftTopRightBottomRBs = {m_body, top, m_body, m_body};

    const PieceTuning& tuning = m_tuning.Piece(m_part.Kind);
    auto& joint = top.Owner().Add<SpringJoint>();
    joint.ConnectedBody = m_body;
    joint.Frequency = m_part.Strength;
    joint.DampingRatio = tuning.Damping;
    // Measured from rest: with a Reach of 0.3 and a Travel of 0.1, the top can sink by 0.3 and
    // rise by 0.1. The plates rest 0.4 apart, from -0.2 to 0.2, so a Reach of 0.4 closes the gap.
    joint.Travel = {-m_part.Reach, tuning.Travel};

    // The coil is drawn with the whole of its canvas, which reaches beyond both plates.
    constexpr float HalfCanvas = 0.7f;
    auto& coil = m_object.Add<SpringBetweenVisual>();
    // One end is fixed to each body, so the coil follows the top. At rest the ends are 1.4 apart,
    // the same as the line's width; when the top sinks by 0.3 the coil is squeezed to 1.1.
    coil.P1 = m_object.AddChild("CoilEnd").SetLocalPosition({0, -HalfCanvas});
    coil.P2 = top.Owner().AddChild("CoilEnd").SetLocalPosition({0, HalfCanvas});
    coil.m_line = m_object.Add<LineRenderer>();
    coil.m_line->Picture = Assets::GetSprite(LayerName("coil"));
    coil.m_line->Width = 2 * HalfCanvas;
    coil.m_line->SortingOrder = Depth::Coil;
    Layer(top.Owner(), "top");
    Layer(m_object, "body");
}

void PartBuilder::Pusher() {
    auto& pusher = Begin<SparePartMetalSpring>(Block({-Edge, -Edge}, {0.2f, Edge}));
    Body& ram = MovingPiece("Ram");
    PieceSurface(Hull(ram.Owner(), Block({0.2f, -0.42f}, {Edge, 0.42f})));
    // The ram is the right side, and the two hulls meet at x = 0.2 before it slides out.
    pusher.LeftTopRightBottomRBs = {m_body, m_body, ram, m_body};
    Stroke(ram);
    Layer(ram.Owner(), "ram");
    Layer(m_object, "body");
}

void PartBuilder::Rotator() {
    auto& rotator = Begin<SparePartMetalSpring>(Shape::Circle(0.44f));
    Body& arm = MovingPiece("Arm");
    rotator.LeftTopRightBottomRBs = {m_body, m_body, arm, m_body};
    arm.Owner().Add<HingeJoint>().ConnectedBody = m_body;

    auto& motor = arm.Owner().Add<RelativeJoint>();
    motor.ConnectedBody = m_body;
    // The hinge alone holds the arm in place; with no force, this joint can only turn it, by at
    // most Strength in torque.
    motor.MaxForce = 0;
    motor.MaxTorque = m_part.Strength;

    auto& driver = arm.Owner().Add<KorvexRelativeJoint2D>();
    driver.bRotate = true;
    driver.Range = m_part.Reach;
    // A Cycle of 2 seconds gives a speed of about 1.57. The division relies on the tuning's check
    // that a rotator's Cycle is at least 0.02.
    driver.Speed = Pi / m_part.Cycle;
    Layer(m_object, "body");
    Layer(arm.Owner(), "arm");
}

}  // namespace Korvex
