/*
 * Turns game events into achievement progress. Each handler calls
 * UpdateAchievementProgress_Internal, which updates the record in `m_data`, saves the whole table
 * and tells the listeners. Subscriptions to the game, the inventory and adverts last from
 * BeginPlay to EndPlay, while those to the combat and lobby modes are switched as scenes change.
 * `m_data` must be filled before any event arrives, as some handlers use it unchecked.
 */
#include "game/General/Achievements.h"

#include <set>

#include "framework/General/Persistence.h"
#include "game/Combat/CombatGameMode.h"
#include "game/Configs/Configs.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/SurpriseBox/SurpriseCube.h"
#include "publisher/AdsHelper/AdsManager.h"

namespace Korvex {

namespace {

/// Local calendar days. A record that was never updated dates from the year 1.
int DaysSinceUpdate(const AchievementData& record) {
    // 0 for a record updated today, 1 for yesterday. A negative number within the limit below is
    // returned as it is, and the callers count no day for it.
    const int days = DateTime::Today().DayNumber() - record.lastUpdateDT.ToLocal().DayNumber();
    // Counted while the clock stood far ahead: as yesterday's, or no day would count until the clock got there.
    return days < -int(DateTime::FarAheadSeconds / (24 * 3600)) ? 1 : days;
}

}  // namespace

Achievements* Achievements::Find() {
    return CGame::Exist() ? CGame::I().Achievements() : nullptr;
}

void Achievements::BeginPlay() {
    // Must come first: a scene request leads to DailyAchievementsRoutine, which dereferences
    // `m_data`.
    InitData();
    ToggleSubsToSceneChange(true);
    ToggleSubsToAds(true);
}

void Achievements::EndPlay() {
    // There are no records if BeginPlay never ran.
    if (m_data) m_data->EventOnAchievementLevelUp.Unsubscribe(this);
    ToggleSubsToAds(false);
    ToggleSubsToSceneChange(false);
}

int Achievements::UnclaimedRewardsCount() const {
    return m_data ? m_data->GetUnclaimedRewardsAmount() : 0;
}

bool Achievements::ClaimReward(const std::string& id) {
    if (id.empty()) return false;
    const std::optional<Item> reward = ClaimReward_Internal(id);
    if (reward && CGame::Exist()) CGame::I().AddReward(reward);
    // A change of 0 leaves the progress alone but saves the table without the claimed reward.
    // Otherwise the reward would wait again after a restart.
    UpdateAchievementProgress_Internal(id, 0);
    return reward.has_value();
}

std::optional<Item> Achievements::ClaimReward_Internal(const std::string& id) {
    return m_data ? m_data->ClaimReward(id) : std::nullopt;
}

// The records

void Achievements::InitData() {
    m_data = Persistence::GetEncrypted<UserAchievementsData>(Constants::SaveKeys::AchievementsData);
    if (m_data) {
        BoundStoredLevels();
    } else {
        // Nothing is saved here; a new player's records are first stored by the next update.
        m_data = InitNewUserAchievementsData();
    }
    // The event is a member of the records, so it can be subscribed to only once they are in
    // place.
    m_data->EventOnAchievementLevelUp.Toggle(true, this, &Achievements::EventOnAchievementLevelUp);
}

/// The game adds each completed level to the rewards that wait at most once, so a level that waits twice would be a
/// reward to claim again. A level that the configuration lacks is kept: claiming it gives nothing.
void Achievements::BoundStoredLevels() {
    for (auto entry = m_data->dataTable.begin(); entry != m_data->dataTable.end(); ++entry) {
        std::vector<int>& waiting = entry.value().unclaimedReward;
        std::set<int> seen;
        const std::size_t stored = waiting.size();
        // Keeps the first of each level and the order in which rewards are claimed: 0, 1, 1, -2
        // becomes 0, 1. `seen` is captured by reference, so copies of the predicate share it.
        std::erase_if(waiting, [&](int level) { return level < 0 || !seen.insert(level).second; });
        if (waiting.size() == stored) continue;
        Log::Error("{}: dataTable.{}.unclaimedReward holds {} levels, of which the game could have stored {}.",
                   Constants::SaveKeys::AchievementsData, entry->first, stored, waiting.size());
    }
}

UserAchievementsData Achievements::InitNewUserAchievementsData() {
    UserAchievementsData records;
    // Without a configuration the table stays empty, and updates then find no record.
    if (!Configs::Exist()) return records;

    const AchievementsConfig& config = Configs::I().achievements;
    for (const std::string& id : config.GetAllAchievementsIds()) {
        if (const AchievementData* first = config.Get(id, 0)) {
            records.Add(*first);
        } else {
            Log::Error("Achievement has no level 0! {}", id);
        }
    }
    return records;
}

void Achievements::SaveAchievements() const {
    // Dereferences `m_data`, so the caller must have checked it.
    Persistence::SaveEncrypted(Constants::SaveKeys::AchievementsData, *m_data);
}

void Achievements::UpdateAchievementProgress_Internal(const std::string& id, int delta, bool set) {
    if (!m_data) return;
    // When this completes a level, EventOnAchievementLevelUp runs inside the call and updates
    // ACH_AMOUNT, so that record is saved and announced before this one.
    const AchievementData* record = m_data->UpdateProgress(id, delta, set);
    SaveAchievements();
    // Listeners are told even when the id has no record, so they must expect null.
    EventOnAchievementProgress(record, delta);
}

void Achievements::DailyAchievementsRoutine() {
    if (const AchievementData* streak = m_data->Get(Id::DAILY_RET_STREAK)) {
        const int days = DaysSinceUpdate(*streak);
        const bool startsAfresh = days > 1;
        // One day since the last update adds 1. A longer gap sets the streak to 1, today being its
        // first day, and so does a record that was never updated. 0 days means that today is
        // already counted.
        if (days > 0) UpdateAchievementProgress_Internal(Id::DAILY_RET_STREAK, 1, startsAfresh);
    }
    const AchievementData* daysPlayed = m_data->Get(Id::DAYS_IN_GAME);
    // Counts days on which the game was played: after a gap of five days it still adds 1.
    if (daysPlayed && DaysSinceUpdate(*daysPlayed) > 0) UpdateAchievementProgress_Internal(Id::DAYS_IN_GAME, 1);
}

// Subscriptions

void Achievements::ToggleSubsToSceneChange(bool on) {
    if (!CGame::Exist()) {
        Log::Warning("Unable to ToggleSubsToSceneChange {} -> CGame doesn't exist!", on ? "True" : "False");
        return;
    }
    CGame& game = CGame::I();
    game.eventOnSceneLoadRequest.Toggle(on, this, &Achievements::OnSceneLoadRequest);
    // Whatever is null at this moment is skipped and not tried again later, so the loot boxes and
    // the user must be there before BeginPlay for their events to count.
    if (game.LBCtr)
        game.LBCtr->EventOnLootBoxOpenReward.Toggle(on, this, &Achievements::LBCtrOnEventOnLootBoxOpenReward);
    if (game.MyUser && game.MyUser->Data) {
        game.MyUser->Data->Inv->EventOnItemChanged.Toggle(on, this, &Achievements::InvOnEventOnItemChanged);
    }
    Scenes::Loaded().Toggle(on, this, &Achievements::OnSceneLoaded);
}

void Achievements::ToggleSubsToAds(bool on) {
    // The event belongs to the class, not to an object, so it needs no check that one exists.
    Velmora::AdsManager::e_onAdShown.Toggle(on, this, &Achievements::OnAdShown);
}

void Achievements::ToggleSubsToCombat(bool on) {
    if (!CombatGameMode::Exist()) return Log::Error("CombatGameMode doesn't exist!");
    CombatGameMode::I().EventOnCombatEnd.Toggle(on, this, &Achievements::OnEventOnCombatEnd);
}

void Achievements::ToggleSubsToLobby(bool on) {
    if (!LobbyGameMode::Exist()) return Log::Error("LobbyGameMode doesn't exist!");
    if (SurpriseCube* forge = LobbyGameMode::I().SCube) {
        forge->EventOnPartGenerated.Toggle(on, this, &Achievements::SCubeOnEventOnPartGenerated);
    }
}

// What is counted

void Achievements::OnSceneLoadRequest(const std::string& scene) {
    using Constants::Scenes::COMBAT, Constants::Scenes::LOBBY;
    const std::string& leaving = Scenes::ActiveName();
    // The active scene has no name before the first one is loaded, so there is nothing to leave.
    if (leaving.empty() || (scene != LOBBY && scene != COMBAT)) return;

    // Runs at every change to the lobby or combat, which is harmless: once a day has been counted,
    // the record's date is today and nothing more is added.
    DailyAchievementsRoutine();
    // The old scene is still the active one, so its game mode can be reached to unsubscribe.
    // OnSceneLoaded subscribes to the new one.
    if (scene == LOBBY && leaving == COMBAT) ToggleSubsToCombat(false);
    if (scene == COMBAT && leaving == LOBBY) ToggleSubsToLobby(false);
}

void Achievements::OnSceneLoaded(const std::string& scene) {
    if (scene.empty()) Log::Error("Something went wrong here!");
    if (scene == Constants::Scenes::LOBBY) ToggleSubsToLobby(true);
    if (scene == Constants::Scenes::COMBAT) ToggleSubsToCombat(true);
}

void Achievements::OnEventOnCombatEnd(const CombatEndData& result) {
    if (result.bWin) {
        UpdateAchievementProgress_Internal(Id::WINS, 1);
        UpdateAchievementProgress_Internal(Id::WIN_STREAK, 1);
    } else {
        UpdateAchievementProgress_Internal(Id::FAILS, 1);
        // Sets the streak to 0 instead of adding 0. Levels it has already reached stay.
        UpdateAchievementProgress_Internal(Id::WIN_STREAK, 0, true);
    }
    UpdateAchievementProgress_Internal(Id::COMBATS, 1);
}

void Achievements::SCubeOnEventOnPartGenerated(const Item&) {
    UpdateAchievementProgress_Internal(Id::CRAFT, 1);
}

void Achievements::InvOnEventOnItemChanged(const Item& current, int delta, bool) {
    // Only gains count, so parts that leave the inventory don't lower the total.
    if (delta > 0 && KorvexStatics::IsSparePart(current)) UpdateAchievementProgress_Internal(Id::COLLECT_PARTS, delta);
}

void Achievements::LBCtrOnEventOnLootBoxOpenReward(const FLootBox&, int amount,
                                                   const std::optional<std::vector<Item>>&) {
    UpdateAchievementProgress_Internal(Id::OPEN_LOOTBOXES, amount);
}

void Achievements::OnAdShown(const Velmora::AdInfo&) {
    UpdateAchievementProgress_Internal(Id::ADS, 1);
}

void Achievements::EventOnAchievementLevelUp(const AchievementData&, int levels) {
    // Two levels gained at once add 2. A level of ACH_AMOUNT itself counts as well, through a
    // nested update, which ends once the added progress reaches no further level.
    UpdateAchievementProgress_Internal(Id::ACH_AMOUNT, levels);
}

}  // namespace Korvex
