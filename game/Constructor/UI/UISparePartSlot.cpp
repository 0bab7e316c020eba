/*
 * Ties a cell to the widget on it, and keeps the link on both sides when a widget lands.
 */
#include "game/Constructor/UI/UISparePartSlot.h"

namespace Korvex {

void UISparePartSlot::BeginPlay(int x, int y) {
    SlotIndex = {x, y};
    // Read before any selection, or the enlarged size would count as the normal one.
    InitialScale = Owner().LocalScale();
}

UISparePart* UISparePartSlot::EquipMe(Object& Parent, UISparePart* Part) {
    // Null also comes back when the slot was empty, so it does not tell whether the widget landed.
    if (!Part || Part == EquipedPart) return nullptr;
    UISparePart* previous = std::exchange(EquipedPart, Part);
    if (previous) previous->MySlot = nullptr;
    Part->MySlot = this;
    Part->OnDropToSlot(*this, Parent);
    return previous;
}

void UISparePartSlot::Unequip(const UISparePart* Part) {
    // A slot that has since taken another widget keeps it.
    if (Part == EquipedPart) EquipedPart = nullptr;
}

void UISparePartSlot::ToggleSelection(bool bSelected) {
    Owner().SetLocalScale(bSelected ? SelectedScale : InitialScale);
    if (SelectedImage) SelectedImage->Owner().SetActive(bSelected);
}

void UISparePartSlot::OnDrop(const PointerEvent& event) {
    if (event.Dragged) EventOnDrop(*this);
}

}  // namespace Korvex
