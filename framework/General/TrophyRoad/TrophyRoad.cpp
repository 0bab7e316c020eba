/*
 * Tracks a running total against a curve of level thresholds and remembers which levels still owe
 * a reward. A change of the amount goes through `SetProgress` to `OnProgressChange`, which enters
 * a new level if the upper threshold was reached, and then saves. `Load` and `New` build a road
 * and finish with `Init`, which makes the same check. The configuration supplies the curve, the
 * rewards and the key to save under.
 */
#include "framework/General/TrophyRoad/TrophyRoad.h"

#include "framework/General/Persistence.h"
#include "framework/Utils/Saturate.h"
#include "framework/Utils/Utils.h"

namespace NoxPlugin {

void TrophyRoad::Init(std::shared_ptr<const TrophyRoadConfig> config) {
    MyConfig = std::move(config);
    OnProgressChange();
}

int TrophyRoad::UpdateProgress(int delta) {
    // Saturates, so a total near the limit of `int` stops there instead of wrapping round.
    return SetProgress(SaturatingAdd(CurrentProgress.y, delta));
}

int TrophyRoad::SetProgress(int value) {
    CurrentProgress.y = value;
    return OnProgressChange();
}

int TrophyRoad::OnProgressChange() {
    int gained = 0;
    // The curve is consulted only at or above the upper threshold, so an amount that falls below
    // `x` keeps its level.
    if (MyConfig && CurrentProgress.y >= CurrentProgress.z) {
        const float root = MyConfig->Requirements.GetPositiveRootFor(float(CurrentProgress.y));
        // The root is a fractional level. With thresholds of 100 times the level squared, an
        // amount of 450 gives about 2.12, hence level 2.
        if (root >= 0) gained = EnterLevel(RoundToInt(std::floor(root)));  // false for NaN too
    }
    Save();
    return gained;
}

int TrophyRoad::EnterLevel(int level) {
    // Each level reached is added, but not the one being left: going from 0 to 2 adds 1 and 2.
    for (int passed = CurrentLevel; passed < level; ++passed) UnclaimedReward.push_back(passed + 1);
    std::ranges::sort(UnclaimedReward);
    // `unique` drops only neighbouring duplicates, so the sort must come first.
    UnclaimedReward.erase(std::unique(UnclaimedReward.begin(), UnclaimedReward.end()), UnclaimedReward.end());

    const int gained = level - std::exchange(CurrentLevel, level);
    const auto [lower, upper] = MyConfig->GetLevelBounds(level);
    // The amount is a total and is not reset by a new level; in the example 450 now stands between
    // 400 and 900.
    CurrentProgress = {lower, CurrentProgress.y, upper};
    // Listeners see the new level and bounds, but the save follows only after they return.
    EventOnTrophyRoadLevel(level, gained);
    return gained;
}

std::vector<Item> TrophyRoad::GetUnclaimedRewards() const {
    std::vector<Item> rewards;
    for (const int level : UnclaimedReward) {
        // Levels without a reward are skipped, so positions here need not match those in
        // `UnclaimedReward`.
        if (const Item* reward = GetRewardItem(level)) rewards.push_back(*reward);
    }
    return rewards;
}

const Item* TrophyRoad::GetRewardItem(int level) const {
    return MyConfig ? MyConfig->GetRewardForLevel(level) : nullptr;
}

std::optional<Item> TrophyRoad::ClaimReward(int level) {
    // Taking the level off the list is what makes a reward claimable once.
    const bool wasDue = std::erase(UnclaimedReward, level) > 0;
    const Item* reward = GetRewardItem(level);
    if (!wasDue || !reward) return std::nullopt;
    Save();
    return *reward;
}

void TrophyRoad::Save() const {
    // The key comes from the configuration, so without one there is nowhere to save.
    if (MyConfig) Persistence::SaveEncrypted(MyConfig->SaveKey, *this);
}

void TrophyRoad::Members(JsonRecord& json) {
    json("CurrentLevel", CurrentLevel)("CurrentProgress", CurrentProgress)("UnclaimedReward", UnclaimedReward);
}

namespace TrophyRoadStatics {

std::optional<TrophyRoad> Load(std::shared_ptr<const TrophyRoadConfig> config) {
    if (!config) {
        Log::Error("Something went wrong!");
        return std::nullopt;
    }
    std::optional<TrophyRoad> road = Persistence::GetEncrypted<TrophyRoad>(config->SaveKey);
    // Covers both a road that was not found and one with a negative level or threshold.
    if (!IsValid(road)) return New(std::move(config));
    road->Init(std::move(config));
    return road;
}

std::optional<TrophyRoad> New(std::shared_ptr<const TrophyRoadConfig> config) {
    if (!config) {
        Log::Error("Unable to init Trophy road! Please fix it!");
        return std::nullopt;
    }
    const auto [lower, upper] = config->GetLevelBounds(0);
    TrophyRoad road;
    // The bounds must be set before `Init`: with `z` left at 0, an amount of 0 would already pass
    // its threshold check.
    road.CurrentProgress = {lower, 0, upper};
    road.Init(std::move(config));
    return road;
}

bool IsValid(Maybe<TrophyRoad> road) {
    return road && road->CurrentLevel >= 0 && road->CurrentProgress.x >= 0 && road->CurrentProgress.z >= 0;
}

float NormalizedProgress(int x, int y, int z) {
    // With 400, 450 and 900 this is 50 of 500, or 0.1.
    return Utils::Remap(float(y), float(x), float(z), 0, 1);
}

}  // namespace TrophyRoadStatics
}  // namespace NoxPlugin
