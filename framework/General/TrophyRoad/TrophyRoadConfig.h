#pragma once

#include "framework/General/Item.h"
#include "framework/Utils/Curves.h"

namespace NoxPlugin {

/// An amount between the thresholds of two levels.
struct LevelProgress {
    int x = 0;  // this level's threshold
    int y = 0;  // the amount
    int z = 0;  // the next level's threshold

    bool operator==(const LevelProgress&) const = default;
    void Members(JsonRecord& json);
};

/// A trophy road whose thresholds follow a curve.
struct TrophyRoadConfig {
    std::string SaveKey;
    std::vector<Item> Rewards;  // by level
    QuadraticFunction Requirements;

    /// The thresholds of the level and of the next.
    Vec2Int GetLevelBounds(int level) const;
    /// The same, with the amount at the level's own threshold.
    LevelProgress GetLevelBoundsVec3(int level) const;
    const Item* GetRewardForLevel(int level) const;

    void Members(JsonRecord& json);
};

}  // namespace NoxPlugin
