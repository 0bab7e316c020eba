#pragma once

#include <deque>
#include <map>
#include <random>

#include "tools/playtest/Driver.h"

/// Plays at random, a frame at a time, and meddles with the device too. It prefers what it has seldom touched, so it
/// gets everywhere. The same seed gives the same run.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : m_dice(seed) {}

    /// Runs the next frame of its present gesture, or of a new one.
    void Frame(Tools::Driver& game);
    /// Drops the present gesture: the game that it was meant for is gone.
    void Forget() { m_frames.clear(); }
    bool Busy() const { return !m_frames.empty(); }

    /// From 0 up to, but not including, `sides`.
    int Roll(int sides) { return int(m_dice() % unsigned(sides)); }
    /// Up to a few days, forwards more often than back.
    double ClockJump();
    /// One of the stand-ins' behaviours, and a value for it.
    std::pair<std::string, std::string> Mishap();

    /// Its latest gestures, for the message of a failure.
    std::string Diary() const;

private:
    using Input = Platform::InputEvent;

    void Plan(Tools::Driver& game);
    void PlanTap(Engine::Vec2 at);
    void PlanDrag(Engine::Vec2 from, Engine::Vec2 to);
    void PlanAbsence(Tools::Driver& game);
    void Add(Input::Kind kind, Engine::Vec2 at = {});
    void Idle(int frames);
    void Note(std::string gesture);

    /// A point on something within reach that has such a listener; any point when there is nothing.
    template <class Listener>
    Engine::Vec2 Aim(const Tools::Driver& game);
    Engine::Vec2 Anywhere();

    std::mt19937_64 m_dice;
    std::deque<std::vector<Input>> m_frames;
    std::map<std::string, int> m_touches;  // by an object's path
    std::deque<std::string> m_diary;
};
