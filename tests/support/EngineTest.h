#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/Prelude.h"
#include "engine/Runtime.h"
#include "standins/HeadlessDevice.h"
#include "tests/support/TempFolder.h"

/// A running engine with an empty scene and an empty data folder, on a virtual 60 Hz clock.
/// A test fails if it leaves error lines that it has not taken with `Errors`.
class EngineTest : public ::testing::Test, public Engine::Tracked {
protected:
    using Lines = std::vector<std::string>;

    Log::Capture Logged;
    TempFolder DataFolder;
    StandIns::HeadlessDevice::Options Options{.DataFolder = DataFolder.Path()};  // what `Restart` starts with
    std::unique_ptr<StandIns::HeadlessDevice> Device;
    std::unique_ptr<Engine::Runtime> Game;

    EngineTest();
    ~EngineTest() override;

    /// Closes the game and starts an empty one on the same data folder, that many seconds later.
    void Restart(double secondsClosed = 0);

    void Frame(int count = 1);
    void Run(double seconds);
    /// The error lines since the last call.
    Lines Errors() { return Logged.TakeErrors(); }

    /// Pointer input, each followed by a frame. Positions are screen pixels from the bottom left, as a UI object's are.
    void Press(Engine::Vec2 at);
    void MoveTo(Engine::Vec2 at);
    void Release();
    void Tap(Engine::Vec2 at);
    /// Loss of focus and pause, or their end; followed by a frame.
    void SetInBackground(bool background);

    /// Builds an object completely, and only then lets its components hear of it.
    static Engine::Object& Build(std::function<void(Engine::Object&)> build, Engine::Object* parent = nullptr);

private:
    void Point(Platform::InputEvent::Kind kind);

    Engine::Vec2 m_pointer;
};
