#pragma once

#include "framework/General/AProgress.h"
#include "game/Prelude.h"

namespace Korvex {

/// Turns the player's rating into levels with a reward each, and remembers up to which level they were claimed.
class TrophyRoad : public Component {
public:
    /// With none, it takes the game's own levels.
    std::shared_ptr<const ProgressConfigSO> Config;
    std::shared_ptr<AProgress> Progress;  // none before `BeginPlay`
    /// Raised after every change of the rating, and after every claim.
    AProgress::OnProgressChange EventOnProgressChange;

    void BeginPlay();
    void EndPlay();

    /// 0 without the game root.
    int GetRatingAmount() const;
    /// Grants every reward that is due up to that level, in order. Does nothing unless the level's own is due.
    void ClaimReward(int RewardIndex);

    void ToggleSubsToInv(bool bSubs);
    void ToggleSubsToAProgress(bool bSubs);

private:
    void Inv_EventOnItemChanged(const Item& Current, int Delta, bool bNew);
    void Progress_EventOnProgressChange(const Item& CurrentInterval, int CurrentAmount, int CurrentLevel,
                                        int DeltaLevel, const std::optional<std::vector<Item>>& Reward);
};

}  // namespace Korvex
