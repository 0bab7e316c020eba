#pragma once

#include "framework/General/Item.h"

namespace NoxPlugin {

struct ProgressConfigSO;

/// Turns a growing amount into levels on a ladder, and remembers up to which level the rewards were claimed.
/// Its owner sets `Config`, calls `Init`, and saves it after changes.
class AProgress {
public:
    /// One rung of the ladder.
    struct Level {
        int Required = 0;
        std::optional<Item> Reward;

        void Members(JsonRecord& json);
    };

    /// The interval, the amount, the level, the change of level, and the rewards of the levels gained (none without).
    using OnProgressChange = Event<const Item&, int, int, int, const std::optional<std::vector<Item>>&>;

    std::shared_ptr<const ProgressConfigSO> Config;
    int CurrentAmount = 0;
    int CurrentLevel = 0;    // -1 below the first level
    int ClaimedReward = -1;  // the highest level whose reward was claimed
    Item CurrentInterval;    // from what this level requires (`Amount`) to what the next does (`MaxAmount`)
    std::string KeyProgress, KeyLevel, KeyClaimedRewardIndex;
    OnProgressChange EventOnProgressChange;

    /// Sets the amount, and from it the level and the interval. Leaves the claims alone.
    void Init(int amount);
    /// Gives the change of level that the new amount stands for; the level itself is never lowered.
    int ReportProgress(int deltaProgress);
    void SetLevel(int newLevel);

    /// Marks this and every lower level as claimed. The caller grants the reward.
    void ClaimReward(int rewardIndex);
    const Item* GetReward(int level) const;
    /// None when the claims have caught up with the level.
    std::optional<std::vector<Item>> GetUnclaimedRewards() const;

    void Save() const;
    void Load();

private:
    const ProgressConfigSO& Ladder() const;
    std::vector<Item> RewardsAbove(int level, int upToLevel) const;
    bool TakeIntervalOfLevel();
    bool CheckKeys() const;
};

/// A ladder of levels.
struct ProgressConfigSO {
    /// What the level after the last one requires.
    static constexpr int Unreachable = 999'999'999;

    std::string Key;                       // the prefix of the save keys
    Item ProgressItem;                     // names what is counted
    std::vector<AProgress::Level> Levels;  // in ascending order

    /// The highest level that the progress reaches, or -1; and what that level and the next require.
    int GetLevel(int currentProgress, int& currentRequired, int& nextRequired) const;
    /// What the level and the next require; none unless both exist.
    std::optional<std::pair<int, int>> GetExpValesForLevel(int level) const;
    const Item* GetReward(int levelIndex) const;

    void Members(JsonRecord& json);
};

}  // namespace NoxPlugin
