/*
 * Plays a looping drag from a part in the inventory to its slot on the grid. `BeginPlay` finds
 * both ends, restricts the slots and the way back, and starts the loop; `EndDraggableHint` undoes
 * all of that. `StopFinger` is the common stop for a restart, the end of the hint and a disabled
 * object.
 */
#include "game/Lobby/UI/UIDragToEquipFinger.h"

#include "engine/Tween/Tween.h"
#include "game/Constructor/UI/UIConstructorGrid.h"
#include "game/Constructor/UI/UIInventory.h"

namespace Korvex {
void UIDragToEquipFinger::BeginPlay(const FingerHintData& HintData) {
    CGrid = Scenes::Find<UIConstructorGrid>();
    Inv = Scenes::Find<UIInventory>();
    if (!CGrid || !Inv) return;

    const auto* entry = Inv->GetPartUI(HintData.SpareType, HintData.SpareUID);
    auto* slot = CGrid->GetSlot(HintData.SlotToSet.x, HintData.SlotToSet.y);
    if (!entry || !slot) {
        LogError("Unable to find spare part for hint!");
        return;
    }
    // A filled slot leaves nothing to show, so the restrictions are lifted instead of set.
    if (slot->EquipedPart) {
        EndDraggableHint();
        return;
    }

    CGrid->ToggleSlots(false, slot);
    Owner().SetActive(true);
    ToggleBackHint(false);
    // A loop from an earlier call must end first, or two coroutines would move the same finger.
    StopFinger();
    Start(FingerAnimationRoutine(slot->Owner(), entry->Owner()));
}

Routine UIDragToEquipFinger::FingerAnimationRoutine(Ref<Object> Slot, Ref<Object> Entry) {
    co_await Seconds(StartDelay);
    FingerMovable->SetActive(true);
    // The loop has no end of its own and runs until `StopRoutines`. With a `PressTime` of 0.25 and
    // a `DragTime` of 1, one round takes 1.5 seconds.
    while (true) {
        Tweens::Kill(FingerMovable);
        // Both positions are read again in each round, so the finger follows an entry or a slot
        // that has moved.
        FingerMovable->SetPosition(Entry->Position()).SetLocalScale(LiftedScale);
        Tweens::Scale(*FingerMovable, 1, PressTime);
        co_await Seconds(PressTime);
        Tweens::Move(*FingerMovable, Slot->Position(), DragTime);
        co_await Seconds(DragTime);
        Tweens::Scale(*FingerMovable, LiftedScale, PressTime);
        co_await Seconds(PressTime);
    }
}

void UIDragToEquipFinger::EndDraggableHint() {
    StopFinger();
    if (CGrid) CGrid->ToggleSlots(true, nullptr);
    ToggleBackHint(true);
}

void UIDragToEquipFinger::OnDisable() {
    StopFinger();
}

void UIDragToEquipFinger::StopFinger() {
    StopRoutines();
    if (!FingerMovable) return;
    // The tweens are started apart from the coroutine, so they need a stop of their own.
    Tweens::Kill(FingerMovable);
    FingerMovable->SetActive(false);
}

void UIDragToEquipFinger::ToggleBackHint(bool bOn) {
    // The blocker is active exactly when the objects for the way back are not.
    RaycastBlockerObj->SetActive(!bOn);
    BackFingerHintObject->SetActive(bOn);
    for (const auto& blocker : BackRaycastBackBlockers) blocker->SetActive(bOn);
}

}  // namespace Korvex
