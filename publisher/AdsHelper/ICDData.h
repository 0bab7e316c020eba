#pragma once

#include <string>

#include "framework/Utils/JsonRecord.h"
#include "publisher/Prelude.h"

namespace Velmora {

/// The rules that pace interstitials. Cooldowns are seconds on the play clock.
struct ICDData {
    static constexpr char File[] = "data/InterstitialPacing.json";  // the game's own pacing

    int cooldownGeneral = 0;  // before the install's first interstitial
    int cooldownSession = 0;  // before each run's first
    int cooldownBetween = 0;  // after any full-screen advert
    bool tutorialRequired = false;
    DateTime generalStart;                      // none is shown before this UTC time; zero when unset
    float generalCooldownPlaytimeRemained = 0;  // at the start of this run
    bool tutorialCompleted = false;

    /// Up to an hour, the first-ever cooldown counts play time. A longer one counts calendar time since `from`.
    void StartGeneralCooldown(int seconds, DateTime from);

    /// `lastInterShowTime` is when the last full-screen advert ended; 0 for never.
    bool IsShowConditionsMet(float lastInterShowTime) const;
    bool IsGeneralCooldownElapsed() const;
    bool IsSessionCooldownElapsed() const;
    bool IsCooldownBetweenElapsed(float lastInterShowTime) const;

    /// As a campaign's name would carry it: "ICD_60_30_90".
    std::string GetCampaignString(std::string_view prefix, DateTime installTime) const;
    std::string ToString() const;

    void Members(JsonRecord& json);
};

}  // namespace Velmora
