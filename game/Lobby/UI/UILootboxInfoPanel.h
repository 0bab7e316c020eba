#pragma once

#include "engine/UI/Text.h"
#include "framework/General/FLootBox.h"
#include "framework/UI/Panels/PopupPanel.h"
#include "game/Prelude.h"

namespace Korvex {

/// A box that is not ready yet: its name and countdown, and a button that starts its timer or, once that runs, opens it
/// for an advert.
class UILootboxInfoPanel : public PopupPanel {
public:
    Ref<Button> StartOpenButton, SpeedupButton;
    Ref<Text> TimerText, TitleText;
    Ref<Image> BoxImage;

    /// `Index` is the slot of the box, which has to exist.
    void Show(std::shared_ptr<FLootBox> Box, int Index);
    void Close() override;

private:
    using PopupPanel::Show;
    void OnCreate() override;

    Routine TimerRoutine();
    bool IsOpening() const { return MyBox && MyBox->State == FLootBox::EState::OPENING; }
    void OnStartOpenClick();
    void OnSpeedupClick();
    void OnFinishAds(bool bSuccess);

    std::shared_ptr<FLootBox> MyBox;
    int MyBoxIndex = 0;
    RoutineHandle TimerCor;
};

}  // namespace Korvex
