/*
 * Derives level thresholds from a curve and looks up rewards by level.
 */
#include "framework/General/TrophyRoad/TrophyRoadConfig.h"

#include "framework/Utils/ExtensionMethods.h"
#include "framework/Utils/JsonRecord.h"

namespace NoxPlugin {

void LevelProgress::Members(JsonRecord& json) {
    json("x", x)("y", y)("z", z);
}

Vec2Int TrophyRoadConfig::GetLevelBounds(int level) const {
    // The upper bound is the curve at the next level, so neighbouring levels meet without a gap.
    // With 100 times the level squared, level 2 runs from 400 to 900.
    return {RoundToInt(Requirements.Value(float(level))), RoundToInt(Requirements.Value(float(level) + 1))};
}

LevelProgress TrophyRoadConfig::GetLevelBoundsVec3(int level) const {
    const auto [lower, upper] = GetLevelBounds(level);
    return {lower, lower, upper};
}

const Item* TrophyRoadConfig::GetRewardForLevel(int level) const {
    // The level is the index itself, so the first entry belongs to level 0.
    return ExtensionMethods::ElementAt(Rewards, level);
}

void TrophyRoadConfig::Members(JsonRecord& json) {
    json("SaveKey", SaveKey)("Rewards", Rewards)("Requirements", Requirements);
}

}  // namespace NoxPlugin
