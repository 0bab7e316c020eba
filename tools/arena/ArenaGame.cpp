/*
 * Builds a self-contained arena, lists the pairings of a whole run from the shipped cars, and
 * plays a list of pairings with a newly built arena for each.
 */
#include "tools/arena/ArenaGame.h"

namespace Korvex {

StandIns::HeadlessDevice::Options ArenaGame::InFolder(StandIns::HeadlessDevice::Options options,
                                                      const StandIns::TempFolder& folder) {
    options.DataFolder = folder.Path();
    return options;
}

// Members are built in the order of their declaration: the folder has to exist before its path
// goes into the device's options, and the device before the game and the ground that refer to it.
ArenaGame::ArenaGame(StandIns::HeadlessDevice::Options options)
    : Device(InFolder(std::move(options), Folder)), Game(Device), Ground(Device, Game) {}

std::vector<ArenaGame::Pairing> ArenaGame::ShippedPairings() const {
    std::vector<Pairing> pairings;
    for (const CarBlueprintsConfig* set : Ground.ShippedSets()) {
        for (const auto& [bucket, cars] : set->TableByPartsCount) {
            for (const auto& left : cars) {
                for (const auto& right : cars) {
                    // Only a car against itself is left out, so two cars meet twice, once from
                    // each side: three cars in a bucket give six pairings.
                    if (left != right) pairings.emplace_back(*left, *right);
                }
            }
        }
    }
    return pairings;
}

void ArenaGame::PlayEach(const StandIns::HeadlessDevice::Options& options, std::span<const Pairing> pairings,
                         const Played& played, const std::function<void(ArenaGame&)>& setUp) {
    for (const auto& pairing : pairings) {
        ArenaGame game(options);
        if (setUp) setUp(game);
        played(pairing, game.Ground.Fight(pairing.first, pairing.second));
    }
}

}  // namespace Korvex
