#pragma once

#include "framework/Utils/OrderedMap.h"
#include "game/Data/AchievementData.h"

namespace Korvex {

/// The levels of every achievement. The last level of each is never left, so its reward never becomes due.
class AchievementsConfig {
public:
    std::vector<AchievementData> data;  // an entry for each id and level, levels ascending from 0

    /// Builds the table from `data`. Reading from JSON does it too.
    void OnEnable();

    std::vector<std::string> GetAllAchievementsIds() const;
    const AchievementData* Get(const std::string& id, int level) const;
    /// The level whose range holds the progress; the last one beyond that.
    std::optional<AchievementData> GetByProgress(const std::string& id, int currentProgress) const;
    std::optional<Item> GetRewardForLevel(const std::string& id, int level) const;

    void Members(JsonRecord& json);

private:
    OrderedMap<std::vector<AchievementData>> m_dataTable;
};

}  // namespace Korvex
