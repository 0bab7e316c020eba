#pragma once

#include <optional>
#include <string>

namespace Velmora {

/// The rules that pace interstitials. Cooldowns are seconds on the play clock.
struct ICDData {
    /// A first-ever cooldown longer than this runs on the calendar instead.
    static constexpr int LongestPlaytimeCooldown = 3600;

    int cooldownGeneral = 0;  // before the install's first interstitial
    int cooldownSession = 0;  // before each run's first
    int cooldownBetween = 0;  // after any full-screen advert
    bool tutorialRequired = false;
    std::optional<double> generalStart;         // wall clock
    float generalCooldownPlaytimeRemained = 0;  // at the start of this run
    bool tutorialCompleted = false;
};

}  // namespace Velmora
