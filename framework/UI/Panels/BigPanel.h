#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "framework/UI/Panels/Panel.h"

namespace NoxPlugin {

/// A full-screen panel that fades in and out on game time. Closed, it stays active, unseen and untouchable.
class BigPanel : public Panel {
public:
    Ref<CanvasGroup> CGroup;  // required
    Ref<Image> Background;
    Ref<Button> CloseButton;
    bool DeleteOnClose = false;  // for `UIManager` to carry out

    bool IsDeleteOnClose() const override { return DeleteOnClose; }
    void OnShowStart() override;
    void OnShowFinish() override;
    void OnCloseStart() override;

protected:
    void OnStart() override;
};

}  // namespace NoxPlugin
