#pragma once

#include "framework/General/AProgress.h"
#include "framework/General/Tasks/FTask.h"
#include "framework/Utils/DateTime.h"

namespace NoxPlugin {

/// The player's tasks of one day.
struct FUserTasks {
    std::vector<std::shared_ptr<FTask>> Data;  // shared with their watchers
    DateTime Created;                          // in UTC
    AProgress RewardRoad;                      // saves itself, and outlasts the day

    /// Whether it has tasks, all of them whole, and the UTC date has not moved on since it was made.
    bool Valid() const;
    /// The task with that `Index`, or none.
    std::shared_ptr<FTask> Get(int index) const;
    /// Puts a task in the place of the one with that `Index`; false when either is missing.
    bool ReplaceTask(int index, std::shared_ptr<FTask> task);

    void Members(JsonRecord& json);
};

}  // namespace NoxPlugin
