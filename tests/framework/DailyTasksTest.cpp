/*
 * Plays the daily task master through several runs of the game, with the clock moved between them.
 * A launch restarts the engine, hands the master a copy of the configuration and begins play, so
 * an edit to the configuration counts from the next launch on. The tests act on the active tasks
 * and compare the saved ones, written out as lines of text.
 */
#include "framework/General/Persistence.h"
#include "framework/General/Tasks/ATaskMaster.h"
#include "tests/support/EngineTest.h"

namespace NoxPlugin {
namespace {

// Gives a plain implementation to whatever task it is asked for, so progress comes from the tests'
// own calls of `UpdateProgress`.
struct WatchEverything : TaskImplementationFactory {
    std::unique_ptr<ATaskImplementation> GetImplementation(const std::shared_ptr<FTask>& task) override {
        return std::make_unique<ATaskImplementation>(task);
    }
};

class DailyTasksTest : public EngineTest {
protected:
    TaskConfigSO Config = FromJsonOrLog<TaskConfigSO>(R"({
        "AllTasks": [
            {"UID": "Win", "State": "NEW", "Progress": {"Amount": 5}, "Reward": {"UID": "Gold", "Amount": 10}},
            {"UID": "Intro", "State": "DISABLED", "Progress": {"Amount": 2}, "Reward": {"UID": "Gold", "Amount": 4}}],
        "RewardRoadConfig": {"Key": "TaskRoad", "Levels": [{"Required": 0}, {"Required": 4}, {"Required": 20}]},
        "DifficultyMultipliers": [{"x": 1, "y": 1}, {"x": 2.5, "y": 3}],
        "TasksDifficultiesBlueprint": ["MEDIUM", "HARD"],
        "FirstTasksPack": ["Intro", "Unknown"]})",
                                                      "tasks")
                              .value();

    ATaskMaster& Launch(double secondsClosed = 0) {
        Restart(secondsClosed);
        ATaskMaster::I().AllTasks = std::make_shared<TaskConfigSO>(Config);
        ATaskMaster::I().BeginPlay(std::make_shared<WatchEverything>());
        return ATaskMaster::I();
    }

    static Lines Today() {
        Lines tasks;
        for (const auto& task : ATaskMaster::I().SaveData->Data) {
            tasks.push_back(fmt::format("{} {} {}/{} for {}", task->UID, NameOf(task->State), task->Progress->Amount,
                                        task->Progress->MaxAmount, task->Reward.Amount));
        }
        return tasks;
    }
};

TEST_F(DailyTasksTest, ADayLastsThroughRestartsUntilMidnightInUtc) {
    // Local midnight is 21:00 UTC, so a day counted in local time would end 13 hours after this
    // launch.
    Options.UtcOffset = 3 * 3600;
    ATaskMaster& master = Launch();  // 08:00 UTC
    int heard = 0;
    master.EventTaskProgress.Subscribe(this, [&](const FTask&) { ++heard; });
    master.ActiveTasks.at(0)->UpdateProgress(2);
    master.ActiveTasks.at(0)->UpdateProgress(1);
    master.ActiveTasks.at(1)->UpdateProgress(1);
    master.Save();
    EXPECT_EQ(heard, 3);

    // 08:00:00 plus 15:59:59 is 23:59:59 UTC, still the same day. The finished task stays saved
    // but is no longer active.
    EXPECT_EQ(Launch(16 * 3600 - 1).ActiveTasks.size(), 1u);
    EXPECT_EQ(Today(), (Lines{"Intro COMPLETE 3/2 for 4", "Win NEW 1/5 for 10"}));
    Launch(1);
    // The new day scales the first task by 2.5 and 3: 5 becomes 12.5, cut to 12, and the reward of
    // 10 becomes 30.
    EXPECT_EQ(Today(), (Lines{"Win NEW 0/12 for 30", "Win NEW 0/1 for 1"}));
}

TEST_F(DailyTasksTest, ARewardIsClaimedOnceAndAdvancesTheRoad) {
    ATaskMaster& master = Launch();
    EXPECT_FALSE(master.ClaimReward(0));
    master.ActiveTasks.at(0)->UpdateProgress(2);
    EXPECT_EQ(master.ClaimReward(0).value().Amount, 4);

    ATaskMaster& later = Launch();
    EXPECT_FALSE(later.ClaimReward(0));
    EXPECT_FALSE(later.ClaimReward(9));
    EXPECT_EQ(Errors(),
              (Lines{"Unable to get reward! Wrong state: NEW", "Unable to get reward! Wrong state: REWARD_CLAIMED",
                     "Unable to claim reward on task Index: 9"}));
    // A reference into the save, so the last check sees the road as the claim left it. The claimed
    // 4 meets the second threshold, which is index 1.
    const AProgress& road = later.SaveData->RewardRoad;
    EXPECT_EQ(road.CurrentLevel, 1);
    EXPECT_FALSE(later.ClaimRewardRoad(1));
    EXPECT_TRUE(later.ClaimRewardRoad(2));
    EXPECT_EQ(std::tuple(road.CurrentAmount, road.CurrentLevel, road.ClaimedReward), std::tuple(0, 0, -1));
}

TEST_F(DailyTasksTest, ATaskIsReplacedOnlyWhenAnotherIsAvailable) {
    ATaskMaster& master = Launch();
    EXPECT_TRUE(master.ReplaceTask(0));
    ASSERT_EQ(master.ActiveTasks.size(), 2u);
    master.ActiveTasks.back()->UpdateProgress(1);
    // The two lists differ in order here: the last active task is the first saved one.
    EXPECT_EQ(Today(), (Lines{"Win NEW 1/5 for 10", "Win NEW 0/5 for 10"}));

    Config.AvailableTasks.clear();
    EXPECT_FALSE(Launch().ReplaceTask(0));
    EXPECT_EQ(ATaskMaster::I().ActiveTasks.size(), 2u);
    EXPECT_EQ(Errors(), (Lines{"Unable to generate task!", "Uanble to replace task! 0"}));
    // A whole day later both tasks of the blueprint are due, and each fails with its own error.
    Launch(86'400);
    EXPECT_EQ(Today(), Lines{});
    EXPECT_EQ(Errors(), Lines(2, "Unable to generate task!"));
}

}  // namespace
}  // namespace NoxPlugin
