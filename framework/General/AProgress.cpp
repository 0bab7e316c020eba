/*
 * Finds the level for a growing amount by searching a ladder sorted by requirement, and keeps the
 * level, its interval and the claim mark beside it. Reports search the ladder anew and raise the
 * event, while loading and setting a level take that level as given and look up just its interval.
 * Rewards are gathered as the levels above one mark and up to another, both for levels just gained
 * and for those not yet claimed. Init has to come before saving or loading, because it builds the
 * keys.
 */
#include "framework/General/AProgress.h"

#include "framework/General/Persistence.h"
#include "framework/Utils/ExtensionMethods.h"
#include "framework/Utils/Saturate.h"

namespace NoxPlugin {

void AProgress::Level::Members(JsonRecord& json) {
    json("Required", Required, 0, 1'000'000'000).Optional("Reward", Reward);  // none on the last
    if (Reward) json.CheckRange("Reward.Amount", Reward->Amount, 1, Item::MostGiven);
    if (Reward) json.CheckRange("Reward.MaxAmount", Reward->MaxAmount, 0, Item::MostGiven);
}

void AProgress::Init(int amount) {
    const ProgressConfigSO& ladder = Ladder();
    // The copy brings the type and UID of what is counted; GetLevel then overwrites both amounts
    // with the bounds of the interval.
    CurrentInterval = ladder.ProgressItem;
    CurrentLevel = ladder.GetLevel(amount, CurrentInterval.Amount, CurrentInterval.MaxAmount);
    CurrentAmount = amount;
    // Without a key the save keys stay as they were, so on a fresh object Save and Load do nothing
    // but log an error.
    if (ladder.Key.empty()) return;
    KeyProgress = ladder.Key + "_Progress";
    KeyLevel = ladder.Key + "_Level";
    KeyClaimedRewardIndex = ladder.Key + "_RwdIndex";
}

int AProgress::ReportProgress(int deltaProgress) {
    CurrentAmount = SaturatingAdd(CurrentAmount, deltaProgress);
    int required = 0, nextRequired = 0;
    const int level = Ladder().GetLevel(CurrentAmount, required, nextRequired);
    const int deltaLevel = SaturatingSubtract(level, CurrentLevel);

    std::optional<std::vector<Item>> rewards;
    // After a fall the level and its interval stay, yet the negative change is still reported: at
    // level 3, an amount that fits level 1 gives -2, and does so again on the next report.
    if (deltaLevel > 0) {
        CurrentInterval.Amount = required;
        CurrentInterval.MaxAmount = nextRequired;
        // Must run before CurrentLevel moves, since the old level is the lower bound of the
        // rewards gained.
        rewards = RewardsAbove(CurrentLevel, level);
        CurrentLevel = level;
    }
    EventOnProgressChange(CurrentInterval, CurrentAmount, CurrentLevel, deltaLevel, rewards);
    return deltaLevel;
}

void AProgress::SetLevel(int newLevel) {
    CurrentLevel = newLevel;
    if (!TakeIntervalOfLevel()) Log::Error("Something went wrong here!");
}

void AProgress::ClaimReward(int rewardIndex) {
    // Taking the larger index keeps a late claim of a lower level from reopening rewards above it.
    ClaimedReward = std::max(ClaimedReward, rewardIndex);
}

const Item* AProgress::GetReward(int level) const {
    return Ladder().GetReward(level);
}

std::optional<std::vector<Item>> AProgress::GetUnclaimedRewards() const {
    // Unclaimed levels that carry no reward give an empty list, not nullopt.
    if (ClaimedReward >= CurrentLevel) return std::nullopt;
    return RewardsAbove(ClaimedReward, CurrentLevel);
}

void AProgress::Save() const {
    if (!CheckKeys()) return;
    Persistence::SaveEncrypted(KeyProgress, CurrentAmount);
    Persistence::SaveEncrypted(KeyLevel, CurrentLevel);
    Persistence::SaveEncrypted(KeyClaimedRewardIndex, ClaimedReward);
}

void AProgress::Load() {
    if (!CheckKeys()) return;
    CurrentAmount = Persistence::GetEncrypted(KeyProgress, 0);
    CurrentLevel = Persistence::GetEncrypted(KeyLevel, 0);
    ClaimedReward = Persistence::GetEncrypted(KeyClaimedRewardIndex, -1);
    if (!TakeIntervalOfLevel()) {
        Log::Error("Unable to initialize AProgress from save data!  Amount: {}  Level: {}  ClaimedReward: {}",
                   CurrentAmount, CurrentLevel, ClaimedReward);
    }
}

const ProgressConfigSO& AProgress::Ladder() const {
    // An empty ladder stands in when there is no config, so callers need no null check; GetLevel
    // then gives -1.
    static const ProgressConfigSO withoutLevels;
    return Config ? *Config : withoutLevels;
}

std::vector<Item> AProgress::RewardsAbove(int level, int upToLevel) const {
    std::vector<Item> rewards;
    // The lower bound is left out and the upper one included: above -1 and up to 2 means levels 0,
    // 1 and 2. An upper bound past the ladder stops at its end.
    for (int i = 0; i < std::ssize(Ladder().Levels) && i <= upToLevel; ++i) {
        if (const Item* reward = GetReward(i); reward && i > level) rewards.push_back(*reward);
    }
    return rewards;
}

bool AProgress::TakeIntervalOfLevel() {
    const auto bounds = Ladder().GetExpValesForLevel(CurrentLevel);
    // The old interval is kept when the level has no bounds.
    if (bounds) std::tie(CurrentInterval.Amount, CurrentInterval.MaxAmount) = *bounds;
    return bounds.has_value();
}

bool AProgress::CheckKeys() const {
    const bool areSet = !KeyProgress.empty() && !KeyLevel.empty();
    if (!areSet) Log::Error("Empty save keys! Check progress config!");
    return areSet;
}

int ProgressConfigSO::GetLevel(int currentProgress, int& currentRequired, int& nextRequired) const {
    // With requirements 0, 100 and 250, a progress of 120 finds the 250 at index 2, so the level
    // is 1 and its bounds are 100 and 250. A progress of 250 finds none: the level is 2 and the
    // next bound is Unreachable. The search relies on ascending order.
    const auto next = std::ranges::find_if(Levels, [&](const auto& level) { return level.Required > currentProgress; });
    currentRequired = next != Levels.begin() ? std::prev(next)->Required : 0;
    nextRequired = next != Levels.end() ? next->Required : Unreachable;
    return int(next - Levels.begin()) - 1;
}

std::optional<std::pair<int, int>> ProgressConfigSO::GetExpValesForLevel(int level) const {
    // The signed size matters: an empty ladder gives -1 here, where an unsigned one would wrap to
    // a huge number.
    if (level < 0 || level >= std::ssize(Levels) - 1) return std::nullopt;
    return std::pair(Levels[level].Required, Levels[level + 1].Required);
}

const Item* ProgressConfigSO::GetReward(int levelIndex) const {
    const AProgress::Level* level = ExtensionMethods::ElementAt(Levels, levelIndex);
    return level && level->Reward ? &*level->Reward : nullptr;
}

namespace {

/// What a ladder counts: an item's type and UID, without amounts.
struct CountedItem {
    Item& Counted;

    void Members(JsonRecord& json) { json("Type", Counted.Type)("UID", Counted.UID); }
};

}  // namespace

void ProgressConfigSO::Members(JsonRecord& json) {
    // The wrapper refers to the item, so a value stored through it lands in ProgressItem itself.
    CountedItem counted{ProgressItem};
    json("Key", Key)("ProgressItem", counted)("Levels", Levels);
}

}  // namespace NoxPlugin
