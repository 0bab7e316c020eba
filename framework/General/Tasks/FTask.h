#pragma once

#include <array>

#include "framework/General/Item.h"

namespace NoxPlugin {

/// One of the day's tasks, or a prototype in the catalogue. A prototype's two items hold the ranges, from `Amount` up
/// to but not including `MaxAmount`, that a task's target and reward are drawn from.
struct FTask {
    enum class EState { DISABLED, NEW, IDLE, COMPLETE, REWARD_CLAIMED };
    enum class EDifficulty { EASY, MEDIUM, HARD, VERY_HARD };
    friend constexpr auto EnumNames(EState) {
        return std::array{"DISABLED", "NEW", "IDLE", "COMPLETE", "REWARD_CLAIMED"};
    }
    friend constexpr auto EnumNames(EDifficulty) { return std::array{"EASY", "MEDIUM", "HARD", "VERY_HARD"}; }

    int Index = 0;        // its slot in the day's list
    std::string UID;      // of its prototype
    std::string ImplUID;  // tells the game's factory which watcher it needs
    EState State = EState::DISABLED;
    EDifficulty Difficulty = EDifficulty::EASY;
    std::optional<Item> Progress;  // `Amount` is done of `MaxAmount`
    Item Reward;

    bool Valid() const { return !UID.empty() && Progress; }
    /// Whether it is still to be completed.
    bool IsOpen() const { return State == EState::NEW || State == EState::IDLE; }

    void Members(JsonRecord& json);
};

}  // namespace NoxPlugin
