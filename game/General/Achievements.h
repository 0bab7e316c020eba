#pragma once

#include "game/Data/CombatEndData.h"
#include "game/Data/UserAchievementsData.h"

namespace NoxPlugin {
struct FLootBox;
}

namespace Velmora {
struct AdInfo;
}

namespace Korvex {

/// Counts what the player does, saves the records after every change, and grants the rewards that are claimed.
/// It is on the game root.
class Achievements : public Component {
public:
    struct Id {
        static constexpr char COMBATS[] = "ACH_TOTAL_COMBATS";
        static constexpr char WINS[] = "ACH_WINS";
        static constexpr char FAILS[] = "ACH_FAILS";
        static constexpr char WIN_STREAK[] = "ACH_WIN_STREAK";
        static constexpr char DAILY_RET_STREAK[] = "ACH_DAILY_RETENTION_STREAK";
        static constexpr char DAYS_IN_GAME[] = "ACH_DAYS_IN_GAME";
        static constexpr char COLLECT_PARTS[] = "ACH_COLLECT_PARTS_TOTAL";
        static constexpr char OPEN_LOOTBOXES[] = "ACH_OPEN_LOOTBOXES_TOTAL";
        static constexpr char ACH_AMOUNT[] = "ACH_ACHIEVEMENTS_AMOUNT";
        static constexpr char ADS[] = "ACH_ADS_VIEWER";
        static constexpr char CRAFT[] = "ACH_CRAFT_PARTS";

        /// Every achievement that the game counts; each needs its levels in the data.
        static constexpr std::array All{COMBATS,          WINS,         FAILS,         WIN_STREAK,
                                        DAILY_RET_STREAK, DAYS_IN_GAME, COLLECT_PARTS, OPEN_LOOTBOXES,
                                        ACH_AMOUNT,       ADS,          CRAFT};
    };

    /// The record after the change (none for an id that has no record), and the change, which is 0 for a claim.
    Event<const AchievementData*, int> EventOnAchievementProgress;

    /// The game root's; none without the root, or until loading is complete.
    static Achievements* Find();

    /// Loads the records, or makes a new player's, and starts listening.
    void BeginPlay();
    void EndPlay();

    /// None before `BeginPlay`.
    const UserAchievementsData* UserAchData() const { return m_data ? &*m_data : nullptr; }
    int UnclaimedRewardsCount() const;
    /// Grants the oldest reward that waits; false when there was none to grant.
    bool ClaimReward(const std::string& id);
    /// Takes it without granting or saving.
    std::optional<Item> ClaimReward_Internal(const std::string& id);

    // It subscribes these itself, while their scene is loaded.
    void OnEventOnCombatEnd(const CombatEndData& result);
    void SCubeOnEventOnPartGenerated(const Item& part);

private:
    void InitData();
    void BoundStoredLevels();
    static UserAchievementsData InitNewUserAchievementsData();
    void SaveAchievements() const;
    void UpdateAchievementProgress_Internal(const std::string& id, int delta, bool set = false);
    void DailyAchievementsRoutine();

    void ToggleSubsToSceneChange(bool on);
    void ToggleSubsToAds(bool on);
    void ToggleSubsToCombat(bool on);
    void ToggleSubsToLobby(bool on);

    void OnSceneLoadRequest(const std::string& scene);
    void OnSceneLoaded(const std::string& scene);
    void InvOnEventOnItemChanged(const Item& current, int delta, bool isNew);
    void LBCtrOnEventOnLootBoxOpenReward(const FLootBox& box, int amount,
                                         const std::optional<std::vector<Item>>& reward);
    void OnAdShown(const Velmora::AdInfo& advert);
    void EventOnAchievementLevelUp(const AchievementData& record, int levels);

    std::optional<UserAchievementsData> m_data;
};

}  // namespace Korvex
