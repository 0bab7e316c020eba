#pragma once

#include "framework/General/Tasks/FTask.h"

namespace NoxPlugin {

class ATaskMaster;

/// The base of a watcher, which turns a game's events into the progress of one task.
class ATaskImplementation : public Tracked {
public:
    Event<const FTask&> EventOnTaskProgressChange;
    std::shared_ptr<FTask> CurrentTaskState;
    Ref<ATaskMaster> MyMaster;

    explicit ATaskImplementation(std::shared_ptr<FTask> task) : CurrentTaskState(std::move(task)) {}
    virtual ~ATaskImplementation() = default;

    virtual void BeginPlay(ATaskMaster& master);
    virtual void EndPlay();
    /// Counts until the reward is claimed, also beyond the target.
    virtual void UpdateProgress(int delta);

protected:
    /// Where a watcher subscribes to its game's events, and unsubscribes.
    virtual void ToggleSubscrptionToEvents(bool /*subscribe*/) {}
};

/// A game derives from it to supply its watchers.
class TaskImplementationFactory {
public:
    virtual ~TaskImplementationFactory() = default;

    /// None for a task that it can't watch.
    virtual std::unique_ptr<ATaskImplementation> GetImplementation(const std::shared_ptr<FTask>& /*task*/) {
        return nullptr;
    }
};

}  // namespace NoxPlugin
