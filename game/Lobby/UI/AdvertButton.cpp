/*
 * The button is locked before the advert is requested, and unlocked either by the callback or at
 * once when there is no advert.
 */
#include "game/Lobby/UI/AdvertButton.h"

#include "game/General/KorvexStatics.h"
#include "game/Lobby/LobbyGameMode.h"
#include "game/Lobby/UI/UILobby.h"

namespace Korvex {

void WatchAdvertFor(Button& button, Object& host, const std::string& placement, std::function<void(bool)> onFinish) {
    // The callback keeps a `Ref` and tests it after `onFinish`, because the button may be gone by
    // then.
    const auto finish = [locked = Ref<Button>(button), onFinish = std::move(onFinish)](bool completed) {
        onFinish(completed);
        if (locked) locked->Interactable = true;
    };

    button.Interactable = false;
    if (KorvexStatics::RewardAdsRoutineWithSubstitution(&host, finish, placement)) return;
    LobbyGameMode::I().UI->ShowInfoPanel(InfoPanelType::NO_ADS);
    button.Interactable = true;
}

}  // namespace Korvex
