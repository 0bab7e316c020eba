/*
 * Keeps the player's tasks for the current UTC day, watches the open ones for progress and pays
 * completed ones into a reward road. `BeginPlay` has to run first: it settles `SaveData`, and the
 * other steps work on that record. A task is one shared object, held by both the saved list and
 * its watcher, so progress made by the watcher is what `Save` writes. Claiming or replacing a task
 * changes the shared record and then stores it.
 */
#include "framework/General/Tasks/ATaskMaster.h"

#include "framework/General/Persistence.h"

namespace NoxPlugin {

void ATaskMaster::BeginPlay(std::shared_ptr<TaskImplementationFactory> factory) {
    Factory = std::move(factory);
    SaveData = Persistence::GetEncrypted<FUserTasks>(SaveKey());
    // Without a loaded record the player counts as new and gets the first pack; a record that is
    // merely out of date, say from yesterday, gets a day drawn from the blueprint. Without a
    // catalogue the loaded record stays, whatever its age.
    if (AllTasks && !(SaveData && SaveData->Valid())) {
        const auto tasks = SaveData ? AllTasks->GenerateNewTasks() : AllTasks->GenerateForNewUser();
        // A failed draw leaves an empty list, which `Valid` rejects, so a later `BeginPlay` tries
        // again. The assignment also replaces the road object, so the road must be set up after
        // it.
        SaveData = FUserTasks{.Data = tasks.value_or(TaskConfigSO::Tasks()), .Created = DateTime::UtcNow()};
    }
    InitRewardRoad();
    InitTasksImplementations();
}

void ATaskMaster::InitRewardRoad() {
    if (!SaveData || !AllTasks) return Log::Error("Unablt to init Reward Road for tasks!");
    AProgress& road = SaveData->RewardRoad;
    // The road is not part of the task record's JSON, so it needs its configuration and its own
    // stored state put in here on each start.
    road.Config = AllTasks->RewardRoadConfig;
    road.Init(0);
    road.Load();
    RestartRoadIfFinished();
}

bool ATaskMaster::RestartRoadIfFinished() {
    AProgress& road = SaveData->RewardRoad;
    // `ClaimedReward` is the index of a level: with 5 levels, the road is finished once it reaches
    // 4.
    if (!road.Config || road.ClaimedReward < std::ssize(road.Config->Levels) - 1) return false;
    road.Init(0);
    road.ClaimedReward = -1;
    return true;
}

void ATaskMaster::InitTasksImplementations() {
    // Old watchers end first, so a second `BeginPlay` does not leave two watchers on a task.
    EndWatchers();
    if (!SaveData) return;
    for (const std::shared_ptr<FTask>& task : SaveData->Data) {
        if (task && task->IsOpen()) StartWatcher(task);
    }
}

std::shared_ptr<FTask> ATaskMaster::ReplaceTask(int index) {
    const std::shared_ptr<FTask> old = SaveData ? SaveData->Get(index) : nullptr;
    std::shared_ptr<FTask> fresh = old && AllTasks ? AllTasks->GenerateByDifficulty(old->Difficulty, index) : nullptr;
    // Nothing has changed up to here, so a failure leaves the old task and its watcher in place.
    // The new task takes over the old one's index and difficulty.
    if (!fresh || !SaveData->ReplaceTask(index, fresh)) {
        Log::Error("Uanble to replace task! {}", index);
        return nullptr;
    }
    // A task that was no longer open when loaded has no watcher. That gives an error line, but the
    // replacement goes on.
    if (!RemoveWatcher(old)) Log::Error("Unable to remove task implementatino for: {}", index);
    StartWatcher(fresh);
    Save();
    return fresh;
}

std::optional<Item> ATaskMaster::ClaimReward(int taskIndex) {
    const std::shared_ptr<FTask> task = SaveData ? SaveData->Get(taskIndex) : nullptr;
    if (!task) {
        Log::Error("Unable to claim reward on task Index: {}", taskIndex);
        return std::nullopt;
    }
    if (task->State != FTask::EState::COMPLETE) {
        Log::Error("Unable to get reward! Wrong state: {}", NameOf(task->State));
        return std::nullopt;
    }
    // The state changes before the reward is handed out, so a second claim fails the test above. A
    // reward of 50 also moves the road by 50.
    task->State = FTask::EState::REWARD_CLAIMED;
    SaveData->RewardRoad.ReportProgress(task->Reward.Amount);
    Save();
    return task->Reward;
}

bool ATaskMaster::ClaimRewardRoad(int index) {
    if (!SaveData) return false;
    SaveData->RewardRoad.ClaimReward(index);
    const bool restarted = RestartRoadIfFinished();
    if (restarted) Log::Warning("Init new reward road!");
    return restarted;
}

void ATaskMaster::Save() {
    if (!SaveData) return;
    // The tasks and the road are two separate stores, which is why both are written.
    Persistence::SaveEncrypted(SaveKey(), *SaveData);
    SaveData->RewardRoad.Save();
}

void ATaskMaster::OnDestroy() {
    EndWatchers();
}

void ATaskMaster::StartWatcher(const std::shared_ptr<FTask>& task) {
    std::unique_ptr<ATaskImplementation> made = Factory ? Factory->GetImplementation(task) : nullptr;
    if (!made) return;
    ATaskImplementation& watcher = *ActiveTasks.emplace_back(std::move(made));
    // The watcher begins before the subscription, so progress it reports while starting is not
    // passed on to `EventTaskProgress`.
    watcher.BeginPlay(*this);
    watcher.EventOnTaskProgressChange.Subscribe(this, [this](const FTask& changed) { EventTaskProgress(changed); });
}

bool ATaskMaster::RemoveWatcher(const std::shared_ptr<FTask>& task) {
    // Compares pointers, not contents, so it needs the very object the watcher was started with.
    const auto watcher = std::ranges::find(ActiveTasks, task, &ATaskImplementation::CurrentTaskState);
    if (watcher == ActiveTasks.end()) return false;
    (*watcher)->EndPlay();
    ActiveTasks.erase(watcher);
    return true;
}

void ATaskMaster::EndWatchers() {
    // The list is emptied before the first `EndPlay`, so code called from there finds no active
    // watchers and can't disturb the loop.
    for (const auto& watcher : std::exchange(ActiveTasks, {})) watcher->EndPlay();
}

}  // namespace NoxPlugin
