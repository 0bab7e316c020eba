#pragma once

#include "framework/UI/UIButtonClick.h"
#include "game/Constructor/UI/UIConstructor.h"

namespace Korvex {

/// Shifts the whole car by a cell. It is dimmed and takes no taps while the car touches that edge.
class UIMoveConstructionButton : public UIButtonClick {
public:
    ESide MoveDir = ESide::LEFT;
    float BlockedAlpha = 0.25f;  // while the car can't move that way

    void OnButtonClick() override;
    void RefreshState();

private:
    void OnCreateRoutine() override;
    void OnActivateRoutine() override;
    void OnDeactivateRoutine() override;

    void ToggleSubsToEvents(bool bSubs);
    void UIC_Event_UISparePart_EquipedAndUnequiped(UISparePart&) { RefreshState(); }

    Ref<UIConstructor> UIC;
    Ref<CanvasGroup> MyCanvasGroup;
};

}  // namespace Korvex
