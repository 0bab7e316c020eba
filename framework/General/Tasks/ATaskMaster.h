#pragma once

#include "framework/General/AManager.h"
#include "framework/General/Tasks/ATaskImplementation.h"
#include "framework/General/Tasks/FUserTasks.h"
#include "framework/General/Tasks/TaskConfigSO.h"

namespace NoxPlugin {

/// Gives the player fresh tasks for every UTC day, and a road of rewards that the claimed tasks advance.
class ATaskMaster : public AManager<ATaskMaster> {
public:
    Event<const FTask&> EventTaskProgress;
    std::shared_ptr<const TaskConfigSO> AllTasks;
    std::vector<std::unique_ptr<ATaskImplementation>> ActiveTasks;
    std::optional<FUserTasks> SaveData;
    std::shared_ptr<TaskImplementationFactory> Factory;

    /// Loads today's tasks or draws new ones, and starts a watcher for each open one. A new day is stored with the next
    /// `Save`.
    void BeginPlay(std::shared_ptr<TaskImplementationFactory> factory);

    /// Draws another task of the same difficulty for that slot. None when it can't; the old task then stays.
    std::shared_ptr<FTask> ReplaceTask(int index);
    /// The reward of a completed task, once, for the caller to grant.
    std::optional<Item> ClaimReward(int taskIndex);
    /// True when that was the road's last level, and a new road has begun.
    bool ClaimRewardRoad(int index);

    virtual std::string SaveKey() const { return "TaskMasterSaveKey"; }
    /// Stores the day and the road.
    virtual void Save();

protected:
    void OnDestroy() override;

private:
    void InitRewardRoad();
    bool RestartRoadIfFinished();
    void InitTasksImplementations();
    void StartWatcher(const std::shared_ptr<FTask>& task);
    bool RemoveWatcher(const std::shared_ptr<FTask>& task);
    void EndWatchers();
};

}  // namespace NoxPlugin
