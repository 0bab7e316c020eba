/*
 * Puts toasts and other panels under its own object; the text is captured by value, as loading may
 * outlast the call.
 */
#include "framework/UI/Panels/UIPopUps.h"

namespace NoxPlugin {

void UIPopUps::ShowInfoPanel(const std::string& SidText) {
    InfoPanels.Show(*this, InfoPanelRef, [SidText](UIPopupMessage& toast) { toast.Show(SidText); });
}

void UIPopUps::Spawn(std::string_view Address, std::function<void(Panel&)> Callback) {
    SpawnPanel(*this, Address, &Owner(), std::move(Callback));
}

}  // namespace NoxPlugin
