#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Runtime.h"
#include "game/Combat/Car.h"
#include "game/Configs/CarBlueprintsConfig.h"
#include "standins/HeadlessDevice.h"

namespace Korvex {

/// Plays blueprints in the real combat scene, on autopilot and as fast as it can, and measures what happens.
class ProvingGround {
public:
    struct Match {
        std::optional<int> Winner;  // none when the time ran out
        float Seconds = 0;
        float Flex = 0;        // the most that a block strayed, in cells, from its place while welded to its pilot
        float Lull = 0;        // the longest that nothing was hurt
        bool Spiked = false;   // the walls' spikes killed the loser's pilot, and not a weapon
        bool Escaped = false;  // a part left the arena before the match was decided
        double FrameMs = 0, FrameP99Ms = 0, SolverMs = 0;  // of real time, without drawing
        double BuildMs = 0;                                // from asking for the scene to two cars standing in it
    };

    struct Drive {
        float Distance = 0;  // forward
        float Airborne = 0;  // the longest that all of it was off the ground after its first landing, in seconds
        int SelfDamage = 0;
        bool Upright = true;  // all the way
    };

    /// Called after every frame of a match or a drive, with the seconds since its start.
    std::function<void(float seconds)> AfterFrame;

    /// Takes a running engine with nothing in it.
    ProvingGround(StandIns::HeadlessDevice& device, Runtime& game);

    /// The easy cars, the pool and the fallback.
    std::vector<const CarBlueprintsConfig*> ShippedSets() const;

    Match Fight(const FCarShort& left, const FCarShort& right);
    /// Drives it on empty ground.
    Drive Alone(const FCarShort& blueprint, float seconds = 10);
    /// Lets the scene run on, as after a decided match.
    void Linger(float seconds);

private:
    /// Loads the scene and runs it until both cars stand in it. False, after an error line, when they never do.
    bool Begin(const FCarShort& left, const FCarShort& right);
    /// Gives the real milliseconds that it took.
    double Frame();

    StandIns::HeadlessDevice& m_device;
    Runtime& m_game;
    std::shared_ptr<CarBlueprintsConfig> m_fallbackCars;
    std::array<Ref<Car>, 2> m_cars;
    int m_frames = 0;
};

}  // namespace Korvex
