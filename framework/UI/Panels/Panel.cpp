#include "framework/UI/Panels/Panel.h"

namespace NoxPlugin {

void Panel::Show() {
    if (IsShowingAnim || IsClosingAnim) return;
    IsPanelShown = IsShowingAnim = true;
    OnShowStart();
}

void Panel::Close() {
    if (IsShowingAnim || IsClosingAnim) return;
    IsClosingAnim = true;
    OnCloseStart();
}

void Panel::InitCloseCallbacksInUIManager(CloseStartCallback OnStart, CloseFinishCallback OnFinish) {
    PanelCloseStartCallback = std::move(OnStart);
    PanelCloseFinishCallback = std::move(OnFinish);
}

void Panel::OnShowFinish() {
    IsShowingAnim = false;
}

// Both call a copy: whoever hears of the close may show the panel again, and so replace the callbacks.

void Panel::OnCloseStart() {
    if (const auto callback = PanelCloseStartCallback) callback(*this);
}

void Panel::OnCloseFinish() {
    IsClosingAnim = IsPanelShown = false;
    if (const auto callback = PanelCloseFinishCallback) callback(*this, IsDeleteOnClose());
}

}  // namespace NoxPlugin
