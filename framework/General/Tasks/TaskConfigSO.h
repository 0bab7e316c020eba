#pragma once

#include "framework/General/AProgress.h"
#include "framework/General/Tasks/FTask.h"
#include "framework/Utils/OrderedMap.h"

namespace NoxPlugin {

/// The catalogue of daily tasks, and how a day's list is drawn from it.
struct TaskConfigSO {
    using Tasks = std::vector<std::shared_ptr<FTask>>;

    std::vector<FTask> AllTasks;
    std::shared_ptr<const ProgressConfigSO> RewardRoadConfig;
    std::vector<Vec2> DifficultyMultipliers;                     // by difficulty: x scales the target, y the reward
    std::vector<FTask::EDifficulty> TasksDifficultiesBlueprint;  // a day has one task for each
    std::vector<std::string> FirstTasksPack;                     // the prototypes of a new player's day

    OrderedMap<FTask> DataTable;
    std::vector<FTask> AvailableTasks;  // those that are not disabled

    /// Builds `DataTable` and `AvailableTasks`. Reading from JSON does it too.
    void FillInDataTable();
    const FTask* Get(const std::string& uid) const;

    /// Both leave out a task that can't be made.
    std::optional<Tasks> GenerateNewTasks() const;
    Tasks GenerateForNewUser() const;

    /// From any available prototype.
    std::shared_ptr<FTask> GenerateByDifficulty(FTask::EDifficulty difficulty, int index) const;
    /// From that prototype, or any available one if there is no such.
    std::shared_ptr<FTask> GenerateByDifficulty(const std::string& uid, FTask::EDifficulty difficulty, int index) const;
    /// None, with an error line, without a prototype.
    std::shared_ptr<FTask> GenerateNewFromProto(Maybe<FTask> prototype, FTask::EDifficulty difficulty, int index) const;

    void Members(JsonRecord& json);
};

}  // namespace NoxPlugin
