#pragma once

#include "game/Data/FSparePart.h"

namespace Korvex {

class UIConstructorGrid;
class UIInventory;

/// The tutorial's finger, which drags a part from the builder's list to one cell, over and over.
class UIDragToEquipFinger : public Component {
public:
    struct FingerHintData {
        FSparePart::EType SpareType{};
        std::string SpareUID;
        Vec2Int SlotToSet;
    };

    Ref<Object> BackFingerHintObject;
    Ref<Object> RaycastBlockerObj;  // covers what must not be pressed while the finger runs
    Ref<Object> FingerMovable;
    std::vector<Ref<Object>> BackRaycastBackBlockers;         // the same, for the hint at the back button
    float StartDelay = 0.5f, PressTime = 0.5f, DragTime = 1;  // seconds
    float LiftedScale = 1.5f;                                 // while the finger carries the part

    /// Switches off every cell but the hinted one, and starts the finger half a second later.
    void BeginPlay(const FingerHintData& HintData);
    /// Stops the finger, frees the cells, and points at the back button.
    void EndDraggableHint();

private:
    void OnDisable() override;

    Routine FingerAnimationRoutine(Ref<Object> Slot, Ref<Object> Entry);
    void StopFinger();
    void ToggleBackHint(bool bOn);

    Ref<UIConstructorGrid> CGrid;
    Ref<UIInventory> Inv;
};

}  // namespace Korvex
