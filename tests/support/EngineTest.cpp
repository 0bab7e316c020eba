/*
 * Keeps one engine running on one headless device for a test, and moves both on frame by frame.
 * Input and background changes each run a frame, so their effects can be checked at once.
 */
#include "tests/support/EngineTest.h"

#include "platform/Clock.h"

using namespace Engine;
using Kind = Platform::InputEvent::Kind;

EngineTest::EngineTest() {
    Restart();
}

EngineTest::~EngineTest() {
    // Closed first, so that error lines written while closing are counted too.
    Game.reset();
    EXPECT_EQ(Errors(), Lines{}) << "unexpected error lines";
}

void EngineTest::Restart(double secondsClosed) {
    if (Device) Options.Now = Device->GetClock().Wall() + secondsClosed;
    // The game runs on the device, so it goes first. The old device must be gone before the new
    // one is made, because two cannot share a data folder.
    Game.reset();
    Device.reset();
    Device = std::make_unique<StandIns::HeadlessDevice>(Options);
    Game = std::make_unique<Runtime>(*Device);
}

void EngineTest::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        Device->Advance(1.0 / 60);
        Game->RunFrame();
    }
}

void EngineTest::Run(double seconds) {
    Frame(RoundToInt(seconds * 60));
}

void EngineTest::Press(Vec2 at) {
    m_pointer = at;
    Point(Kind::PointerDown);
}

void EngineTest::MoveTo(Vec2 at) {
    m_pointer = at;
    Point(Kind::PointerMove);
}

void EngineTest::Release() {
    Point(Kind::PointerUp);
}

void EngineTest::Tap(Vec2 at) {
    Press(at);
    Release();
}

void EngineTest::SetInBackground(bool background) {
    Device->SetInBackground(background);
    Frame();
}

Object& EngineTest::Build(std::function<void(Object&)> build, Object* parent) {
    return Object::Instantiate({"Test", std::move(build)}, parent);
}

void EngineTest::Point(Kind kind) {
    // Tests measure y from the bottom, the device from the top.
    Device->Push({kind, m_pointer.x, Screen::Size().y - m_pointer.y});
    Frame();
}
