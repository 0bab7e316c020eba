#include "publisher/AnalyticsHelper/PlaytimeDataSaver.h"

#include "framework/Utils/Saturate.h"
#include "publisher/AnalyticsHelper/AnalyticsManager.h"
#include "publisher/AnalyticsHelper/PublisherRecord.h"
#include "publisher/Services.h"

namespace Velmora {

namespace {

constexpr int FlushMilestonesAbove = 50;
constexpr int HighestNumberedAdvert = 20;

}  // namespace

std::string PlaytimeData::ToString() const {
    return fmt::format("rewards={}, inters={}, prevValue={}", rewardsCounter, intersCounter, prevSessionsPlaytime);
}

void PlaytimeData::Members(JsonRecord& json) {
    json("rewardsCounter", rewardsCounter)("intersCounter", intersCounter);
    json("prevSessionsPlaytime", prevSessionsPlaytime);
}

std::string PlaytimeDataSaver::AM_ENCRKEY() {
    return PublisherRecord::Key();
}

PlaytimeData PlaytimeDataSaver::SavedData() {
    return PublisherRecord::Read<PlaytimeData>(AM_PLAYTIME_DATA).value_or(PlaytimeData());
}

void PlaytimeDataSaver::SetSavedData(const std::optional<PlaytimeData>& record) {
    PublisherRecord::Write(AM_PLAYTIME_DATA, record);
}

void PlaytimeDataSaver::OnStart() {
    if (!m_playtimeData) m_playtimeData = SavedData();
    AimAtNextMilestone();
}

void PlaytimeDataSaver::OnUpdate() {
    if (std::exchange(m_skipFrame, false)) return;
    *s_clock += Time::UnscaledDelta();
    if (m_nextSecondsLimit > 0 && m_thisSessionGoalNext <= *s_clock) {
        SendTimedEvent(m_nextSecondsLimit);
        AimAtNextMilestone();
    }
}

void PlaytimeDataSaver::OnApplicationFocus(bool focused) {
    // The frame of the return is as long as the time away. A frame may still run between the loss of focus and the
    // pause, so the return asks for the skip again.
    m_skipFrame = true;
    if (focused || !m_playtimeData) return;
    PlaytimeData forNextRun = *m_playtimeData;
    forNextRun.prevSessionsPlaytime = TotalPlaytimeSec();
    SetSavedData(forNextRun);
}

void PlaytimeDataSaver::AimAtNextMilestone() {
    m_nextSecondsLimit = GetNextInRange();
    m_thisSessionGoalNext = m_nextSecondsLimit - m_playtimeData->prevSessionsPlaytime;
}

double PlaytimeDataSaver::TotalPlaytimeSec() const {
    return m_playtimeData ? m_playtimeData->prevSessionsPlaytime + *s_clock : 0;
}

const int* PlaytimeDataSaver::NextMilestone() const {
    const auto next = std::upper_bound(m_secondsArray.begin() + 1, m_secondsArray.end(), TotalPlaytimeSec());
    return next == m_secondsArray.end() ? nullptr : &*next;
}

int PlaytimeDataSaver::GetNextInRange() const {
    const int* next = NextMilestone();
    return next ? *next : -1;
}

std::string PlaytimeDataSaver::GetRangeString() const {
    const int* next = NextMilestone();
    if (!next) return fmt::format(">{}]", m_secondsArray.back());
    return fmt::format("[{}..{}]", *std::prev(next), *next);
}

void PlaytimeDataSaver::SendTimedEvent(int stamp) {
    AnalyticsManager::CustomEvent("playtime", {{"time", stamp}}, stamp > FlushMilestonesAbove);
}

void PlaytimeDataSaver::OnAdWatched(Maybe<AdInfo> info) {
    if (!info || info->AdType == EAdType::BANNER || !m_playtimeData) return;
    const bool rewarded = info->AdType == EAdType::REWARDED;
    int& count = rewarded ? m_playtimeData->rewardsCounter : m_playtimeData->intersCounter;
    count = SaturatingAdd(count, 1);

    const std::string name =
        fmt::format("{}_{}{}", rewarded ? "rewarded" : "inter", std::min(count, HighestNumberedAdvert),
                    count > HighestNumberedAdvert ? "+" : "");
    AnalyticsManager::CustomEvent(name, {{"playtime_range", GetRangeString()}, {"internet", NetworkReachable()}});
}

}  // namespace Velmora
