/*
 * Keeps the trophy road's button in step with the player's progress, and opens or closes the
 * road's screen through the lobby. BeginPlay draws the button once and subscribes the same update
 * to the road's event; EndPlay ends the subscription. Without a lobby, a road or its progress, the
 * rating reads 0 and the dot is off.
 */
#include "game/TrophyRoad/UI/UITrophyRoadButton.h"

#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UILobby.h"
#include "game/TrophyRoad/TrophyRoad.h"

namespace Korvex {
namespace {

TrophyRoad* LobbyRoad() {
    return LobbyGameMode::Exist() ? LobbyGameMode::I().TRoad.Get() : nullptr;
}

const AProgress* LobbyProgress() {
    const TrophyRoad* road = LobbyRoad();
    return road ? road->Progress.get() : nullptr;
}

}  // namespace

void UITrophyRoadButton::BeginPlay() {
    // Ignores the event's arguments and reads the progress afresh, so it can also be called
    // directly before any event has come.
    const auto update = [this](const auto&...) {
        UpdateRatingAmount();
        UpdateNotificationIndicator();
    };
    update();
    if (TrophyRoad* road = LobbyRoad()) road->EventOnProgressChange.Subscribe(this, update);
}

void UITrophyRoadButton::EndPlay() {
    if (TrophyRoad* road = LobbyRoad()) road->EventOnProgressChange.Unsubscribe(this);
}

void UITrophyRoadButton::OnButtonClick() {
    if (LobbyGameMode::Exist()) LobbyGameMode::I().UI->ToggleTrophyRoad(true);
}

void UITrophyRoadButton::UpdateRatingAmount() {
    const AProgress* progress = LobbyProgress();
    RatingAmount->Value = std::to_string(progress ? progress->CurrentAmount : 0);
    if (!progress) return;
    // The slider covers only the current interval: a rating of 150 between 100 and 200 stands
    // halfway.
    LevelProgress->MinValue = float(progress->CurrentInterval.Amount);
    LevelProgress->MaxValue = float(progress->CurrentInterval.MaxAmount);
    LevelProgress->SetValue(float(progress->CurrentAmount));
}

void UITrophyRoadButton::UpdateNotificationIndicator() {
    const AProgress* progress = LobbyProgress();
    const auto waiting = progress ? progress->GetUnclaimedRewards() : std::nullopt;
    // No progress, no list and an empty list all turn the dot off.
    NotificationIndicator->SetActive(waiting && !waiting->empty());
}

void UITrophyRoadCloseButton::OnButtonClick() {
    if (LobbyGameMode::Exist()) LobbyGameMode::I().UI->ToggleTrophyRoad(false);
}

}  // namespace Korvex
