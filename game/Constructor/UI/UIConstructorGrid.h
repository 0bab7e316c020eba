#pragma once

#include "game/Constructor/UI/UISparePartSlot.h"

namespace Korvex {

/// The builder's lattice of slots. It raises each slot's events as its own.
class UIConstructorGrid : public Component {
public:
    UISparePartSlot::OnDropEvent EventOnDrop, EventOnPointerEnter, EventOnPointerExit;
    Template SlotTemplate;  // its copies are named after their cells: "Slot_3_0"
    Ref<Object> SlotsParent;

    void BeginPlay(int x, int y);
    void EndPlay() { ToggleSubToSlots(false); }
    /// Makes the slots, a slot's size apart; the one in the middle, or just above and right of it, is at the anchor.
    void InitUIGrid(int GridSize_x, int GridSize_y);
    void ToggleSubToSlots(bool bSub);

    /// From the bottom left; none outside the grid.
    UISparePartSlot* GetSlot(int X, int Y) const;
    /// A slot that is switched off takes no drop, and its part can be neither dragged nor tapped.
    void ToggleSlots(bool bEnable, const UISparePartSlot* ExceptMe);

private:
    void Slot_EventOnDrop(UISparePartSlot& Slot) { EventOnDrop(Slot); }
    void Slot_EventOnPointerEnter(UISparePartSlot& Slot) { EventOnPointerEnter(Slot); }
    void Slot_EventOnPointerExit(UISparePartSlot& Slot) { EventOnPointerExit(Slot); }

    Vec2Int m_size;
    std::vector<Ref<UISparePartSlot>> DropSlots;  // column by column
};

}  // namespace Korvex
