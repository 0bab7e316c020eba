#pragma once

#include "framework/UI/Panels/ToastQueue.h"
#include "game/Combat/UI/UICombatEnd.h"
#include "game/Combat/UI/UICombatLeavePanel.h"
#include "game/Combat/UI/UIRewardRoulette.h"
#include "game/Lobby/UI/UIInfoPopUp.h"

namespace Korvex {

/// The hub of the combat scene's canvas: holds its screens, and shows toasts.
class UICombat : public Component {
public:
    Ref<UICombatEnd> CEnd;
    Ref<UICombatLeavePanel> CLeave;
    Ref<UIRewardRoulette> RRoulette;
    std::string InfoPanelRef;  // the toast's address

    /// A toast; see `UIInfoPopUp::Init`.
    void ShowInfoPanel(InfoPanelType type, int seconds = -1, const std::string& localedText = {});
    /// Makes a panel on the canvas, and hands it over later in the frame.
    void Spawn(std::string_view address, std::function<void(Panel&)> callback);

    void ShowCombatLeavePopup() { CLeave->Show(); }
    void ShowCombatEnd(const CombatEndData& data) { CEnd->Show(data); }
    void ToggleRoulette(bool bShow, UIRewardRoulette::OnRouletteStop callback = {});

    /// Shows a rewarded advert, or else the toast that there is none. After true, the callback later tells whether it
    /// was watched, provided that the host still exists.
    bool OfferAdvert(Object& host, const std::function<void(bool)>& callback, const std::string& placement);

    /// Tells the player, once, that the game can't be saved.
    void OnUpdate() override;

private:
    ToastQueue<UIInfoPopUp> InfoPanels;
};

}  // namespace Korvex
