/*
 * Lets a manager open, close and query panels without knowing their type, and hands them callbacks
 * for the start and the finish of a close.
 */
#pragma once

#include "engine/Core/Callback.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// What `UIManager` needs of a panel.
class IPanel {
public:
    using CloseStartCallback = Engine::Callback<IPanel&>;
    using CloseFinishCallback = Engine::Callback<IPanel&, bool /*bDelete*/>;

    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual Object& GetPanelObject() const = 0;
    virtual bool IsShowing() const = 0;
    virtual bool IsClosing() const = 0;
    virtual bool IsCanCloseByBack() const = 0;
    virtual void InitCloseCallbacksInUIManager(CloseStartCallback OnStart, CloseFinishCallback OnFinish) = 0;

protected:
    // Protected and not virtual: a panel cannot be deleted through an `IPanel` pointer.
    ~IPanel() = default;
};

}  // namespace NoxPlugin
