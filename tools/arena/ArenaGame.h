#pragma once

#include <functional>
#include <span>

#include "standins/TempFolder.h"
#include "tools/arena/ProvingGround.h"

namespace Korvex {

/// A game with nothing in it but the arena, on a data folder of its own. The arena tool plays every match in a new
/// one, so that a match of a whole run plays alone, from the same seed, exactly as it did among the others: one game
/// carries the chance that the matches before drew, and its physics the traces of their bodies.
class ArenaGame {
public:
    using Pairing = std::pair<FCarShort, FCarShort>;
    using Played = std::function<void(const Pairing&, const ProvingGround::Match&)>;

    explicit ArenaGame(StandIns::HeadlessDevice::Options options);

    /// Each shipped car against each other of its set and size bucket, in the order that a whole run plays them.
    std::vector<Pairing> ShippedPairings() const;

    /// Plays each pairing in a new game, which `setUp` is given first, and tells of each match as it ends.
    static void PlayEach(const StandIns::HeadlessDevice::Options& options, std::span<const Pairing> pairings,
                         const Played& played, const std::function<void(ArenaGame&)>& setUp = {});

    StandIns::TempFolder Folder;
    StandIns::HeadlessDevice Device;
    Runtime Game;
    ProvingGround Ground;

private:
    static StandIns::HeadlessDevice::Options InFolder(StandIns::HeadlessDevice::Options options,
                                                      const StandIns::TempFolder& folder);
};

}  // namespace Korvex
