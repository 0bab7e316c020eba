#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Runtime.h"
#include "standins/HeadlessDevice.h"

namespace Tools {

/// Runs the real game with no display on a virtual 60 Hz clock, and plays it as a player would.
/// Points are screenshot pixels, from the top left. While it exists, the log is collected instead of printed.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;

    struct Options {
        StandIns::HeadlessDevice::Options Device;
        std::vector<std::pair<std::string, std::string>> Services;  // see `StandIns::Behaviours`
        std::string Scene = "Loading";
        bool Admin = false;
    };

    /// For a test that watches every frame.
    std::function<void()> AfterFrame;
    /// Whether every frame is drawn, as a window draws it, and not only those of a screenshot.
    bool DrawsEveryFrame = false;
    /// The milliseconds that the last frame took, drawing included; for `AfterFrame`.
    double LastFrameMs = 0;

    /// Starts the game and runs its first frame. Throws `std::runtime_error` when it can't.
    explicit Driver(const Options& options);
    ~Driver();

    /// Closes the game as its window's close button does. After that only `TakeErrors` and `Device` may be called.
    void Close();

    StandIns::HeadlessDevice& Device() { return m_device; }
    /// The error lines since the last call.
    std::vector<std::string> TakeErrors() { return m_log.TakeErrors(); }

    void Frame();
    void Wait(double seconds);

    /// Input, each followed by a frame.
    void Down(Engine::Vec2 at);
    void Move(Engine::Vec2 to);
    void Up();
    void Tap(Engine::Vec2 at);
    void Type(std::string text);
    void SetInBackground(bool background);

    /// Draws the frame into a PNG file, and gives the milliseconds that drawing it takes once its pictures are loaded.
    /// None when the file can't be written.
    std::optional<double> Shot(const std::string& path);
    /// The JSON text of an encrypted record or of one of the publisher's, or none.
    std::optional<std::string> Record(std::string_view key) const;

    /// The scene's, then those kept across scenes; parents first.
    std::vector<Engine::Object*> ActiveObjects() const;
    /// Where a UI object is on the screen, with `Min` at its top left. None for any other object.
    std::optional<Engine::Rect> RectOf(const Engine::Object& object) const;
    /// The topmost object that a press there would hit, or none.
    Engine::Object* HitAt(Engine::Vec2 point) const;
    /// Whether a press at its centre would hit it or an object below it.
    bool Reachable(const Engine::Object& object) const;

private:
    void Point(Platform::InputEvent::Kind kind, Engine::Vec2 at);

    Log::Capture m_log;
    StandIns::HeadlessDevice m_device;
    std::optional<Engine::Runtime> m_game;
    Engine::Vec2 m_pointer;
};

}  // namespace Tools
