#pragma once

#include <array>
#include <optional>
#include <string>

#include "framework/Utils/JsonRecord.h"
#include "framework/Utils/Maybe.h"
#include "publisher/AdsHelper/AdInfo.h"
#include "publisher/PerRun.h"

namespace Velmora {

/// What an install has played and watched.
struct PlaytimeData {
    int rewardsCounter = 0, intersCounter = 0;
    double prevSessionsPlaytime = 0;  // seconds, in all earlier runs

    std::string ToString() const;
    void Members(JsonRecord& json);
};

/// Keeps the play clock, and reports milestones of the install's play time and of the adverts watched.
/// It stores its record whenever the game loses focus.
class PlaytimeDataSaver : public Component {
public:
    static constexpr const char* AM_PLAYTIME_DATA = "playtimedata";
    /// The key that enciphers the record; the same as the pacing records'.
    static std::string AM_ENCRKEY();

    /// The play clock: seconds of this run, whatever the time scale, without those in the background.
    static float TimeUnscaled() { return float(*s_clock); }

    /// All zero when none is stored.
    static PlaytimeData SavedData();
    static void SetSavedData(const std::optional<PlaytimeData>& record);

    /// Of all runs; 0 until it has started.
    double TotalPlaytimeSec() const;
    /// The next milestone in seconds, or -1 after the last.
    int GetNextInRange() const;
    /// The milestones on either side of the total: "[60..180]".
    std::string GetRangeString() const;

    static void SendTimedEvent(int stamp);
    void OnAdWatched(Maybe<AdInfo> info);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;

    /// The first above the total, never the 0; none after the last.
    const int* NextMilestone() const;
    void AimAtNextMilestone();

    /// The milestones.
    static constexpr std::array m_secondsArray{0,    5,    15,   60,    180,   300,   600,   900,
                                               1800, 3600, 7200, 10800, 18000, 36000, 72000, 108000};

    // Summed as a double: after some hours a float would round a frame's length by whole percents.
    static inline PerRun<double> s_clock;

    std::optional<PlaytimeData> m_playtimeData;
    bool m_skipFrame = false;
    int m_nextSecondsLimit = -1;
    double m_thisSessionGoalNext = 0;  // on the play clock
};

}  // namespace Velmora
