/*
 * Turns the catalogue's prototypes into the tasks of a day. Reading the JSON fills two lookup
 * tables, one by UID and one to draw from at random, and the generators rely on them. The ways of
 * making a task all end in `GenerateNewFromProto`, which copies a prototype and draws its numbers.
 */
#include "framework/General/Tasks/TaskConfigSO.h"

#include "framework/Utils/ExtensionMethods.h"
#include "framework/Utils/JsonRecord.h"

namespace NoxPlugin {
namespace {

int DrawScaled(const Item& range, float multiplier) {
    // With a range of 10 to 20 and a multiplier of 1.5, a draw of 14 gives 21. The floor of 1
    // matters for small products: 3 times 0.1 would round to 0, a target that is met from the
    // start.
    return std::max(RoundToInt(multiplier * float(Random::Range(range.Amount, range.MaxAmount))), 1);
}

}  // namespace

void TaskConfigSO::FillInDataTable() {
    // Returns before the tables are cleared, so an empty catalogue leaves them as they were.
    if (AllTasks.empty()) return Log::Error("Tasks config is empty!");
    DataTable.clear();
    AvailableTasks.clear();
    for (const FTask& prototype : AllTasks) {
        // The first prototype with a UID wins, and a duplicate enters neither table. A disabled
        // one can still be found by UID but is not drawn at random.
        if (!DataTable.try_emplace(prototype.UID, prototype).second) {
            Log::Error("Duplicated Tasks! {}", prototype.UID);
        } else if (prototype.State != FTask::EState::DISABLED) {
            AvailableTasks.push_back(prototype);
        }
    }
}

const FTask* TaskConfigSO::Get(const std::string& uid) const {
    return uid.empty() ? nullptr : FindIn(DataTable, uid);
}

std::optional<TaskConfigSO::Tasks> TaskConfigSO::GenerateNewTasks() const {
    if (TasksDifficultiesBlueprint.empty()) {
        Log::Error("Unable to generate new tasks!");
        return std::nullopt;
    }
    Tasks tasks;
    for (int i = 0; i < std::ssize(TasksDifficultiesBlueprint); ++i) {
        // The slot number is kept even when an earlier slot failed: if slot 1 of 3 can't be made,
        // the list holds the indices 0 and 2.
        if (auto task = GenerateByDifficulty(TasksDifficultiesBlueprint[i], i)) tasks.push_back(std::move(task));
    }
    return tasks;
}

TaskConfigSO::Tasks TaskConfigSO::GenerateForNewUser() const {
    Tasks tasks;
    for (int i = 0; i < std::ssize(FirstTasksPack); ++i) {
        // New players get easy tasks throughout, and a UID that is not in the catalogue falls back
        // to a random prototype.
        if (auto task = GenerateByDifficulty(FirstTasksPack[i], FTask::EDifficulty::EASY, i)) {
            tasks.push_back(std::move(task));
        }
    }
    return tasks;
}

std::shared_ptr<FTask> TaskConfigSO::GenerateByDifficulty(FTask::EDifficulty difficulty, int index) const {
    // The upper end is exclusive, so the size itself is not drawn.
    const int drawn = Random::Range(0, int(AvailableTasks.size()));
    return GenerateNewFromProto(ExtensionMethods::ElementAt(AvailableTasks, drawn), difficulty, index);
}

std::shared_ptr<FTask> TaskConfigSO::GenerateByDifficulty(const std::string& uid, FTask::EDifficulty difficulty,
                                                          int index) const {
    const FTask* prototype = Get(uid);
    return prototype ? GenerateNewFromProto(prototype, difficulty, index) : GenerateByDifficulty(difficulty, index);
}

std::shared_ptr<FTask> TaskConfigSO::GenerateNewFromProto(Maybe<FTask> prototype, FTask::EDifficulty difficulty,
                                                          int index) const {
    if (!prototype || !prototype->Progress) {
        Log::Error("Unable to generate task!");
        return nullptr;
    }
    const Vec2 multipliers = ExtensionMethods::GetSafe(DifficultyMultipliers, int(difficulty));
    // A deep enough copy to change freely: the catalogue's prototype keeps its ranges for later
    // draws.
    auto task = std::make_shared<FTask>(*prototype);
    task->Progress->Amount = 0;
    // Draws from the prototype rather than the copy, whose `Amount` is already 0; a range of 10 to
    // 20 would otherwise become 0 to 20.
    task->Progress->MaxAmount = DrawScaled(*prototype->Progress, multipliers.x);
    // Both ends get the same number, so the finished task's reward is an amount and no longer a
    // range.
    task->Reward.Amount = task->Reward.MaxAmount = DrawScaled(prototype->Reward, multipliers.y);
    task->State = FTask::EState::NEW;
    task->Difficulty = difficulty;
    task->Index = index;
    return task;
}

void TaskConfigSO::Members(JsonRecord& json) {
    json("AllTasks", AllTasks)("RewardRoadConfig", RewardRoadConfig)("DifficultyMultipliers", DifficultyMultipliers);
    json("TasksDifficultiesBlueprint", TasksDifficultiesBlueprint)("FirstTasksPack", FirstTasksPack);
    // The tables are not in the JSON, so they have to be rebuilt from `AllTasks` after reading.
    if (json.Reading()) FillInDataTable();
}

}  // namespace NoxPlugin
