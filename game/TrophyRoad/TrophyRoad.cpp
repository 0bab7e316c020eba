/*
 * Feeds changes of the rating in the inventory into an AProgress, saves it and tells listeners. A
 * rating change goes to ReportProgress, and the events of Progress are raised again as this
 * class's own; ClaimReward raises that event itself. BeginPlay has to come first, as it makes
 * Progress.
 */
#include "game/TrophyRoad/TrophyRoad.h"

#include "game/Configs/Configs.h"
#include "game/General/CGame.h"
#include "game/General/KorvexStatics.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UILobby.h"

namespace Korvex {

void TrophyRoad::BeginPlay() {
    if (!Config && Configs::Exist()) Config = Configs::I().TrophyRoadLevels;
    Progress = std::make_shared<AProgress>();
    Progress->Config = Config;

    // Of what was saved only the claims count: the level follows the rating, which may have fallen since.
    Progress->Init(0);
    Progress->Load();
    Progress->Init(GetRatingAmount());

    // Subscribes last, so that no event from the set-up above is passed on to listeners.
    ToggleSubsToInv(true);
    ToggleSubsToAProgress(true);
}

void TrophyRoad::EndPlay() {
    ToggleSubsToInv(false);
    ToggleSubsToAProgress(false);
}

int TrophyRoad::GetRatingAmount() const {
    return CGame::Exist() ? CGame::I().MyUser->GetResAmount(Constants::ItemTypes::Resource, Constants::Inv::UID_RATING)
                          : 0;
}

void TrophyRoad::ClaimReward(int RewardIndex) {
    // With level 2 claimed and level 5 reached, only 3 to 5 pass, and a claim of 5 then grants 3,
    // 4 and 5.
    if (!Progress || RewardIndex <= Progress->ClaimedReward || RewardIndex > Progress->CurrentLevel) return;
    if (!Progress->GetReward(RewardIndex)) return;

    // A claim marks the levels below it too, so their rewards come with it. A damaged save may hold an index far
    // below the first level.
    for (int level = std::max(Progress->ClaimedReward + 1, 0); level <= RewardIndex; ++level) {
        // A lower level without a reward is skipped here but is still marked as claimed below.
        if (const Item* reward = Progress->GetReward(level); reward && CGame::Exist()) CGame::I().AddReward(reward);
    }
    // Marked only after the loop, which starts from the old ClaimedReward and would otherwise find
    // nothing left to grant.
    Progress->ClaimReward(RewardIndex);
    Progress->Save();
    EventOnProgressChange(Progress->CurrentInterval, Progress->CurrentAmount, Progress->CurrentLevel, 0,
                          Progress->GetUnclaimedRewards());
}

void TrophyRoad::ToggleSubsToInv(bool bSubs) {
    if (!CGame::Exist()) return;
    CGame::I().MyUser->Data->Inv->EventOnItemChanged.Toggle(bSubs, this, &TrophyRoad::Inv_EventOnItemChanged);
}

void TrophyRoad::ToggleSubsToAProgress(bool bSubs) {
    if (Progress) Progress->EventOnProgressChange.Toggle(bSubs, this, &TrophyRoad::Progress_EventOnProgressChange);
}

void TrophyRoad::Inv_EventOnItemChanged(const Item& Current, int Delta, bool) {
    if (!KorvexStatics::IsRating(Current)) return;
    // The change has to be reported before the screen is refreshed, because the screen reads its
    // numbers from Progress.
    Progress->ReportProgress(Delta);
    if (LobbyGameMode::Exist()) LobbyGameMode::I().UI->RefreshTrophyRoad();
    Progress->Save();
}

void TrophyRoad::Progress_EventOnProgressChange(const Item& CurrentInterval, int CurrentAmount, int CurrentLevel,
                                                int DeltaLevel, const std::optional<std::vector<Item>>& Reward) {
    EventOnProgressChange(CurrentInterval, CurrentAmount, CurrentLevel, DeltaLevel, Reward);
}

}  // namespace Korvex
