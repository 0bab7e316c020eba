#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/UI/UIButtonClick.h"
#include "game/Prelude.h"

namespace Korvex {

/// Opens the forge once the player has fought enough, and until then shows how far off that is. It counts the fights
/// each time it appears.
class UISurpriseCubeButton : public UIButtonClick {
public:
    int CombatsRequired = 15;
    Color DisabledColor, EnabledColor;  // of the image on its object
    Ref<Object> ForgeImage;             // shown when it is unlocked
    Ref<Object> ProgressParent;         // shown while it is locked
    Ref<Image> ProgressBar;
    Ref<Text> ProgressText;

    void OnButtonClick() override;
    void UpdateProgress(int TotalCombats);

private:
    void OnActivateRoutine() override;

    bool bEnabled = false;
};

class UISurpriseCubeCloseButton : public UIButtonClick {
public:
    void OnButtonClick() override;
};

}  // namespace Korvex
