#pragma once

#include <memory>
#include <variant>

#include "engine/Core/Json.h"
#include "engine/Prelude.h"
#include "standins/LocalServices.h"
#include "tools/playtest/Driver.h"

namespace Tools {

/// The whole game, played by pointer in terms of its objects. Set `Options`, then call `Start`.
///
/// An object is named by the end of its path, in whole names: "Play" or "Lobby/Play". Points are screenshot pixels from
/// the top left, and limits are seconds of game time. A step that can't be done throws `std::runtime_error`.
class Playthrough {
public:
    using Lines = std::vector<std::string>;
    static constexpr double UsualLimit = 30;

    /// A point, or the centre of a UI object.
    struct Spot {
        std::variant<Engine::Vec2, std::string, Engine::Object*> Where;

        Spot(Engine::Vec2 point) : Where(point) {}
        Spot(const char* path) : Where(std::string(path)) {}
        Spot(std::string path) : Where(std::move(path)) {}
        Spot(Engine::Object& object) : Where(&object) {}
    };

    Driver::Options Options;
    std::unique_ptr<Driver> Game;

    void Start();
    void Stop();
    /// Closes the game, and starts it again on the same data folder that many seconds later.
    void Restart(double secondsClosed = 0);
    /// Plays the start-up of a game that has just started, accepting the terms if it asks, until the lobby takes input.
    void ReachLobby();
    /// In the lobby: the player's car becomes a veteran's, of 30 parts, and the list holds two of every part but the
    /// pilot; nothing else of the profile changes.
    void GiveVeteransParts();

    /// The active objects with that path, in the order of the tree.
    std::vector<Engine::Object*> FindAll(std::string_view path) const;
    /// Of those, the first that a press would reach, or else the first; or none.
    Engine::Object* Find(std::string_view path) const;
    /// The same, for one that has to be there.
    Engine::Object& Get(std::string_view path) const;
    /// The first text on or below an object.
    std::string TextOf(std::string_view path) const;

    /// On an object, the press has to reach it.
    void Tap(const Spot& spot);
    /// Waits until a press would reach the object and it has stopped moving, and taps it.
    void TapWhenReady(std::string_view path, double limit = UsualLimit);
    /// Presses, moves in a straight line over several frames, and releases.
    void Drag(const Spot& from, const Spot& to, int frames = 12);
    /// Drags the list that holds the object until a press would reach it.
    void ScrollTo(Engine::Object& object);

    void Wait(double seconds) { Game->Wait(seconds); }
    /// `what` completes "Waited in vain for ...".
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double limit = UsualLimit);
    void WaitForScene(std::string_view name, double limit = UsualLimit);
    Engine::Object& WaitFor(std::string_view path, double limit = UsualLimit);
    void WaitUntilGone(std::string_view path, double limit = UsualLimit);

    /// The error lines since the last call, restarts included.
    Lines Errors();
    /// A stored record, or null. Include <nlohmann/json.hpp> to look into it.
    Engine::Json Record(std::string_view key) const;
    StandIns::LocalServices& Services() { return Game->Device().Local(); }
    void Screenshot(const std::string& path);

private:
    Engine::Object* ObjectOf(const Spot& spot) const;
    Engine::Vec2 PointOf(const Spot& spot) const;
    Engine::Vec2 PressPointOf(const Spot& spot) const;

    Lines m_earlierErrors;
};

}  // namespace Tools
