#pragma once

#include "framework/General/TrophyRoad/TrophyRoadConfig.h"

namespace NoxPlugin {

/// An amount that climbs levels along a curve, each of which leaves a reward to claim. It saves itself as it changes.
/// Get one from `TrophyRoadStatics`.
class TrophyRoad {
public:
    /// The level, and how many levels were gained.
    using OnTrophyRoadLevel = Event<int, int>;

    int CurrentLevel = 0;
    LevelProgress CurrentProgress;
    std::vector<int> UnclaimedReward;  // levels, ascending
    std::shared_ptr<const TrophyRoadConfig> MyConfig;
    OnTrophyRoadLevel EventOnTrophyRoadLevel;

    void Init(std::shared_ptr<const TrophyRoadConfig> config);
    /// Both give the levels gained. An amount that the curve never reaches leaves the level as it is.
    int UpdateProgress(int delta);
    int SetProgress(int value);

    std::vector<Item> GetUnclaimedRewards() const;
    const Item* GetRewardItem(int level) const;
    /// The level's reward, once, for the caller to grant; none when it is not due or the level has none.
    std::optional<Item> ClaimReward(int level);

    void Save() const;
    void Members(JsonRecord& json);

private:
    int OnProgressChange();
    int EnterLevel(int level);
};

namespace TrophyRoadStatics {

/// The stored road, or a new one. Both give none, with an error line, without a configuration.
std::optional<TrophyRoad> Load(std::shared_ptr<const TrophyRoadConfig> config);
std::optional<TrophyRoad> New(std::shared_ptr<const TrophyRoadConfig> config);
bool IsValid(Maybe<TrophyRoad> road);
/// How far `y` is on the way from `x` to `z`.
float NormalizedProgress(int x, int y, int z);

}  // namespace TrophyRoadStatics
}  // namespace NoxPlugin
