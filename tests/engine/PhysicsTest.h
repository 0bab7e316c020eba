/*
 * Builds named boxes, triggers, bodies and joints for physics scenes, and logs the contacts they
 * cause. Trigger and Block both go through Solid, so an object has its place and collider before
 * it gets a trigger flag or a body. The names matter, since Ear writes down its contacts by the
 * name of the other object.
 */
#pragma once

#include "engine/Physics/Collider.h"
#include "engine/Physics/Joint.h"
#include "tests/support/EngineTest.h"

/// The pieces that the physics tests are built from.
class PhysicsTest : public EngineTest {
protected:
    using Object = Engine::Object;
    using Shape = Engine::Shape;
    using Vec2 = Engine::Vec2;

    /// Writes down the contacts that it hears of.
    struct Ear : Engine::Component, Engine::ContactListener {
        Lines Heard;
        int Stays = 0;
        Vec2 Point;
        float Speed = 0;
        // Starts as a do-nothing lambda because calling an empty std::function throws. It runs
        // last in OnCollisionEnter, so a callback can already read Point and Speed.
        std::function<void()> OnHit = [] {};

        void OnCollisionEnter(const Engine::Collision& hit) override {
            Heard.push_back("hit " + hit.Other.Owner().Name);
            Point = hit.Point;
            Speed = hit.Speed;
            OnHit();
        }
        void OnTriggerEnter(Engine::Collider& other) override { Heard.push_back("enter " + other.Owner().Name); }
        void OnTriggerStay(Engine::Collider&) override { ++Stays; }
        void OnTriggerExit(Engine::Collider& other) override { Heard.push_back("exit " + other.Owner().Name); }
    };

    // With a parent the object becomes its child and the position is local to that parent; with
    // null it is a root.
    static Object& Solid(std::string name, Vec2 at, Shape form = Shape::Box({1, 1}), Object* parent = nullptr) {
        Object& object = parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
        object.SetLocalPosition(at).Add<Engine::Collider>(std::move(form));
        return object;
    }

    static Object& Trigger(std::string name, Vec2 at, Shape form, Object* parent = nullptr) {
        Object& object = Solid(std::move(name), at, std::move(form), parent);
        object.Require<Engine::Collider>().IsTrigger = true;
        return object;
    }

    static Engine::Body& Block(std::string name, Vec2 at, Shape form = Shape::Box({1, 1}), Object* parent = nullptr) {
        return Solid(std::move(name), at, std::move(form), parent).Add<Engine::Body>();
    }

    /// Its top is at y = 0.
    static Object& Ground() { return Solid("Ground", {0, -1}, Shape::Box({200, 2})); }

    template <class J>
    static J& Join(Engine::Body& own, Engine::Body& connected) {
        J& joint = own.Owner().Add<J>();
        joint.ConnectedBody = connected;
        return joint;
    }

    // The bound is inclusive, so a tolerance of 0 asks for exact equality. A NaN position fails,
    // as its comparison is false.
    static testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance) {
        if ((actual - expected).Length() <= tolerance) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("({}, {}) is not near ({}, {})", actual.x, actual.y, expected.x, expected.y);
    }

    /// From -180 to 180.
    static float Turn(const Object& object) { return std::remainder(object.Rotation(), 360.f); }
};
