#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "framework/UI/Panels/Panel.h"

namespace NoxPlugin {

/// A panel that punches in over a dimmed background and shrinks away, also while the game is paused.
/// Any of its pieces may be missing.
class PopupPanel : public Panel {
public:
    Ref<CanvasGroup> InnerCGroup;  // takes input only while the panel is fully open
    Ref<Object> ScalableRect;
    Ref<Image> Background;
    Ref<Button> CloseButton;
    bool DeleteOnClose = true;  // otherwise it is deactivated
    float BackgroundAlpha = 0.82f;

    bool IsDeleteOnClose() const override { return DeleteOnClose; }
    void OnShowStart() override;
    void OnShowFinish() override;
    void OnCloseStart() override;
    void OnCloseFinish() override;

protected:
    // An override calls these too.
    void OnStart() override;
    void OnDestroy() override;

private:
    Task FinishCloseLater();
};

}  // namespace NoxPlugin
