#pragma once

#include <vector>

#include "engine/Core/Callback.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// The overlay that covers a change of scene. It fades on game time.
class UILoaderBetween : public Component {
public:
    /// Dropped if its owner is gone when the fade ends, as the overlay outlives scenes.
    using Callback = Engine::Callback<>;

    float timeToShowHide = -1;  // seconds; -1 stands for half a second
    std::vector<Ref<Image>> LoaderBcgrImages;
    Ref<Engine::CanvasGroup> CanvasGroup;
    Ref<Object> UIWaitForPlayersText;
    Ref<Object> NormalObject, HintObject;  // `bHint` chooses between them

    /// Fades in, and then calls back.
    void Show(Callback FinishCallback = {}, bool bHint = false);
    /// Once what it covers can be drawn without a stall, fades out, deactivates its object, and then calls back.
    void Hide(Callback FinishCallback = {}, bool bHint = false);
    /// Fades in, calls back, and fades out.
    void ShowHideOverlay(Callback ActionBetween, bool bHint = false);

    void EnableFakeText();
    /// Resolves a `timeToShowHide` of -1.
    void SetTimeToShowHide();

private:
    void OnCreate() override;
    void Activate(bool bHint);
    Routine ShowRoutine(Callback FinishCallback);
    Routine HideRoutine(Callback FinishCallback);
    /// Until the pictures of what it covers are loaded, so that the fade shows no stall.
    static Routine WaitForPicturesBeneath();
    Routine ShowHideOverlayRoutine(Callback ActionBetween);

    bool m_covering = false;  // the latest fade was a fade in
};

}  // namespace NoxPlugin
