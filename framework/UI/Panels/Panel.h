#pragma once

#include "framework/UI/Panels/IPanel.h"

namespace NoxPlugin {

/// A piece of UI that opens and closes. A subclass animates it, and calls `OnShowFinish` and `OnCloseFinish` when done.
class Panel : public Component, public IPanel {
public:
    /// Both are ignored while it is opening or closing.
    void Show() override;
    void Close() override;

    Object& GetPanelObject() const final { return Owner(); }
    bool IsShowing() const final { return IsShowingAnim; }
    bool IsClosing() const final { return IsClosingAnim; }
    bool IsCanCloseByBack() const final { return false; }
    /// From `Show` to the end of a close.
    bool IsShown() const { return IsPanelShown; }
    void InitCloseCallbacksInUIManager(CloseStartCallback OnStart, CloseFinishCallback OnFinish) final;

    virtual bool IsDeleteOnClose() const { return false; }
    virtual void OnShowStart() {}
    virtual void OnShowFinish();
    virtual void OnCloseStart();
    virtual void OnCloseFinish();

protected:
    bool IsShowingAnim = false, IsClosingAnim = false, IsPanelShown = false;

private:
    CloseStartCallback PanelCloseStartCallback;
    CloseFinishCallback PanelCloseFinishCallback;
};

}  // namespace NoxPlugin
