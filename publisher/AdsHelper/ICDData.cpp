/*
 * Decides whether an interstitial may be shown now, and writes the pacing rules out as text.
 * IsShowConditionsMet joins the tutorial rule with three separate checks, which read the play
 * clock from PlaytimeDataSaver; the general one compares with UTC time as well.
 * StartGeneralCooldown chooses which of those two clocks a new general cooldown runs on.
 */
#include "publisher/AdsHelper/ICDData.h"

#include "publisher/AnalyticsHelper/PlaytimeDataSaver.h"

namespace Velmora {

namespace {

constexpr int LongestPlaytimeCooldown = 3600;  // seconds

}  // namespace

// The limit itself stays on the play clock: 3600 goes into generalCooldownPlaytimeRemained, while
// 3601 sets generalStart to 3601 seconds after `from`.
void ICDData::StartGeneralCooldown(int seconds, DateTime from) {
    if (seconds > LongestPlaytimeCooldown) {
        generalStart = from.AddSeconds(seconds);
        cooldownGeneral = 0;
    } else {
        cooldownGeneral = seconds;
        generalCooldownPlaytimeRemained = float(seconds);
    }
}

bool ICDData::IsShowConditionsMet(float lastInterShowTime) const {
    return (!tutorialRequired || tutorialCompleted) && IsGeneralCooldownElapsed() && IsSessionCooldownElapsed() &&
           IsCooldownBetweenElapsed(lastInterShowTime);
}

bool ICDData::IsGeneralCooldownElapsed() const {
    // Both clocks must agree. An unset generalStart passes its half, so a cooldown kept on the
    // play clock alone is not held up by the calendar.
    return generalCooldownPlaytimeRemained <= PlaytimeDataSaver::TimeUnscaled() &&
           (generalStart.IsZero() || generalStart < DateTime::UtcNow());
}

bool ICDData::IsSessionCooldownElapsed() const {
    return PlaytimeDataSaver::TimeUnscaled() >= float(cooldownSession);
}

bool ICDData::IsCooldownBetweenElapsed(float lastInterShowTime) const {
    // The difference must exceed the cooldown: with 90 seconds and an advert that ended at 100, a
    // clock of 190 is still too early.
    return lastInterShowTime == 0 || PlaytimeDataSaver::TimeUnscaled() - lastInterShowTime > float(cooldownBetween);
}

std::string ICDData::GetCampaignString(std::string_view prefix, DateTime installTime) const {
    std::int64_t general = cooldownGeneral;
    if (general < 0) {
        if (generalStart.IsZero() && !tutorialRequired) {
            Log::Error("Parsing Error! {}", ToString());
            return "Error";
        }
        general = generalStart.IsZero() ? -1 : std::int64_t(generalStart - installTime);
    }

    std::string text = fmt::format("{}_{}", prefix, general);
    for (const int cooldown : {cooldownSession, cooldownBetween}) {
        // The numbers are told apart by position, so the first negative one ends the text.
        // Skipping just the session value would move the between value into its place.
        if (cooldown < 0) break;
        text += fmt::format("_{}", cooldown);
    }
    return text;
}

std::string ICDData::ToString() const {
    return fmt::format(
        "cooldownGeneral = {}, cooldownSession = {}, cooldownBetween = {},"
        "tutorialCompleteFlag = {}, generalStart = {}, generalCooldownRemained = {}",
        cooldownGeneral, cooldownSession, cooldownBetween, tutorialRequired, generalStart.ToString(),
        generalCooldownPlaytimeRemained);
}

void ICDData::Members(JsonRecord& json) {
    // A saved record may hold a negative cooldown, which a campaign gave; the game's own file gives seconds.
    constexpr int Longest = 2592000;  // thirty days
    json("cooldownGeneral", cooldownGeneral, 0, Longest)("cooldownSession", cooldownSession, 0, Longest);
    json("cooldownBetween", cooldownBetween, 0, Longest);
    json("tutorialRequired", tutorialRequired);
    // The pacing's own state, which our file leaves unset
    json.Optional("generalStart", generalStart)
        .Optional("generalCooldownPlaytimeRemained", generalCooldownPlaytimeRemained, 0.f, float(Longest));
    json.Optional("tutorialCompleted", tutorialCompleted);
}

}  // namespace Velmora
