/*
 * Gives the combat scene one place to ask for toasts, panels, the roulette and adverts. Toasts
 * pass through one queue, and a failed save or a missing advert is reported there too.
 */
#include "game/Combat/UI/UICombat.h"

#include "game/General/KorvexStatics.h"

namespace Korvex {

void UICombat::ShowInfoPanel(InfoPanelType type, int seconds, const std::string& localedText) {
    // The lambda copies its arguments because the toast may be set up after this call has
    // returned, when a reference to the text could dangle.
    InfoPanels.Show(*this, InfoPanelRef, [=](UIInfoPopUp& toast) { toast.Init(type, seconds, localedText); });
}

void UICombat::OnUpdate() {
    if (Prefs().TakeSaveFailure()) ShowInfoPanel(InfoPanelType::ERROR, -1, "SID_CANNOT_SAVE");
}

void UICombat::Spawn(std::string_view address, std::function<void(Panel&)> callback) {
    SpawnPanel(*this, address, &Owner(), std::move(callback));
}

void UICombat::ToggleRoulette(bool bShow, UIRewardRoulette::OnRouletteStop callback) {
    // The callback is used only for showing; when hiding, it is dropped uncalled.
    bShow ? RRoulette->Show(std::move(callback)) : RRoulette->Hide();
}

bool UICombat::OfferAdvert(Object& host, const std::function<void(bool)>& callback, const std::string& placement) {
    const bool bShowing = KorvexStatics::RewardAdsRoutineWithSubstitution(&host, callback, placement);
    if (!bShowing) ShowInfoPanel(InfoPanelType::NO_ADS);
    return bShowing;
}

}  // namespace Korvex
