/*
 * Builds one slot per cell and passes the slots' events on as the grid's own. The order in which
 * InitUIGrid fills DropSlots is what GetSlot computes its index from. Slots must exist before
 * ToggleSubToSlots can reach them, so BeginPlay builds first.
 */
#include "game/Constructor/UI/UIConstructorGrid.h"

#include "game/Constructor/PartGrid.h"

namespace Korvex {

void UIConstructorGrid::BeginPlay(int x, int y) {
    InitUIGrid(x, y);
    ToggleSubToSlots(true);
}

void UIConstructorGrid::InitUIGrid(int GridSize_x, int GridSize_y) {
    m_size = {GridSize_x, GridSize_y};
    DropSlots.clear();
    const Vec2 middle = Vec2{float(GridSize_x), float(GridSize_y)} / 2;
    for (int x = 0; x < GridSize_x; ++x) {
        for (int y = 0; y < GridSize_y; ++y) {
            Object& copy = Object::Instantiate(SlotTemplate, SlotsParent);
            copy.Name = fmt::format("Slot_{}_{}", x, y);
            copy.SetAnchoredPosition(copy.Size() * (Vec2{float(x), float(y)} - middle));
            // A copy that lacks the component still takes its place as a null, which keeps the
            // indices of later cells right.
            if (UISparePartSlot* slot = DropSlots.emplace_back(copy.Get<UISparePartSlot>())) slot->BeginPlay(x, y);
        }
    }
}

void UIConstructorGrid::ToggleSubToSlots(bool bSub) {
    for (UISparePartSlot* slot : DropSlots) {
        if (!slot) continue;
        slot->EventOnDrop.Toggle(bSub, this, &UIConstructorGrid::Slot_EventOnDrop);
        slot->EventOnPointerEnter.Toggle(bSub, this, &UIConstructorGrid::Slot_EventOnPointerEnter);
        slot->EventOnPointerExit.Toggle(bSub, this, &UIConstructorGrid::Slot_EventOnPointerExit);
    }
}

// In a grid of 3 by 4, cell (2, 1) is at 2 * 4 + 1 = 9. Without the range check, (0, 4) would give
// 4, which is cell (1, 0).
UISparePartSlot* UIConstructorGrid::GetSlot(int X, int Y) const {
    return IsCellOf({X, Y}, m_size) ? DropSlots[X * m_size.y + Y].Get() : nullptr;
}

// ExceptMe and its part keep the state they have; they are not switched the other way.
void UIConstructorGrid::ToggleSlots(bool bEnable, const UISparePartSlot* ExceptMe) {
    for (UISparePartSlot* slot : DropSlots) {
        if (!slot || slot == ExceptMe) continue;
        slot->SetEnabled(bEnable);
        if (slot->EquipedPart) slot->EquipedPart->DNDComp->SetEnabled(bEnable);
    }
}

}  // namespace Korvex
