/*
 * Judges whether a stored day still counts, and looks tasks up by their own `Index`, which can
 * differ from their position when a slot was left out.
 */
#include "framework/General/Tasks/FUserTasks.h"

#include "framework/Utils/JsonRecord.h"

namespace NoxPlugin {

bool FUserTasks::Valid() const {
    if (Data.empty() || Created.IsZero()) return false;
    // Compares whole days: tasks made at 23:50 UTC are out of date at 00:10.
    if (Created.ToUtc().DayNumber() < DateTime::UtcNow().DayNumber()) return false;
    return std::ranges::all_of(Data, [](const auto& task) { return task && task->Valid(); });
}

std::shared_ptr<FTask> FUserTasks::Get(int index) const {
    const auto found = std::ranges::find_if(Data, [&](const auto& task) { return task && task->Index == index; });
    return found != Data.end() ? *found : nullptr;
}

bool FUserTasks::ReplaceTask(int index, std::shared_ptr<FTask> task) {
    const std::shared_ptr<FTask> old = Get(index);
    if (!old || !task) return false;
    *std::ranges::find(Data, old) = std::move(task);
    return true;
}

void FUserTasks::Members(JsonRecord& json) {
    // `RewardRoad` is left out because it is stored on its own.
    json("Data", Data)("Created", Created);
}

}  // namespace NoxPlugin
