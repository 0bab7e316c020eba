/*
 * Subscribes a watcher in BeginPlay, adds the progress it reports to its task, and unsubscribes it
 * in EndPlay.
 */
#include "framework/General/Tasks/ATaskImplementation.h"

#include "framework/General/Tasks/ATaskMaster.h"
#include "framework/Utils/Saturate.h"

namespace NoxPlugin {

void ATaskImplementation::BeginPlay(ATaskMaster& master) {
    // Set before subscribing, so an event handler can already use it.
    MyMaster = master;
    ToggleSubscrptionToEvents(true);
}

void ATaskImplementation::EndPlay() {
    ToggleSubscrptionToEvents(false);
}

void ATaskImplementation::UpdateProgress(int delta) {
    const std::shared_ptr<FTask> task = CurrentTaskState;  // a subscriber may replace the task, and end this watcher
    if (!task || !task->Progress || !(task->IsOpen() || task->State == FTask::EState::COMPLETE)) return;
    if (delta < 0) Log::Error("Negative progress? Is it right?");

    Item& progress = *task->Progress;
    progress.Amount = SaturatingAdd(progress.Amount, delta);
    // With 3 of 5 done, a delta of 2 completes the task. Later calls still count and announce.
    if (progress.Amount >= progress.MaxAmount) task->State = FTask::EState::COMPLETE;
    EventOnTaskProgressChange(*task);
}

}  // namespace NoxPlugin
