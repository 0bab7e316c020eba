#pragma once

#include <string>

#include "framework/UI/Panels/ToastQueue.h"
#include "framework/UI/Panels/UIPopupMessage.h"

namespace NoxPlugin {

/// Shows toasts under its object.
class UIPopUps : public Component {
public:
    std::string InfoPanelRef;  // the address of a template with a `UIPopupMessage`

    void ShowInfoPanel(const std::string& SidText);
    void Spawn(std::string_view Address, std::function<void(Panel&)> Callback);

private:
    ToastQueue<UIPopupMessage> InfoPanels;
};

}  // namespace NoxPlugin
