#pragma once

#include "game/Constructor/UI/UISparePart.h"

namespace Korvex {

/// One cell of the builder's grid. It reports the pointer and remembers its widget; the screen decides the rest.
class UISparePartSlot : public Component, public DropListener, public HoverListener {
public:
    using OnDropEvent = Event<UISparePartSlot&>;

    OnDropEvent EventOnDrop, EventOnPointerEnter, EventOnPointerExit;
    Ref<UISparePart> EquipedPart;
    Vec2Int SlotIndex;
    Ref<Image> SelectedImage;
    Vec2 SelectedScale{1, 1};

    void BeginPlay(int x, int y);
    /// Lands the widget here, under `Parent`. Gives the widget that it displaced, which is the caller's to deal with.
    UISparePart* EquipMe(Object& Parent, UISparePart* Part);
    /// Forgets the widget, if it is this slot's.
    void Unequip(const UISparePart* Part);
    void ToggleSelection(bool bSelected);

    void OnDrop(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override { EventOnPointerEnter(*this); }
    void OnPointerExit(const PointerEvent&) override { EventOnPointerExit(*this); }

private:
    Vec2 InitialScale{1, 1};
};

}  // namespace Korvex
