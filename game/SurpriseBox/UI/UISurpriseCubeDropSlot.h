#pragma once

#include "engine/UI/Pointer.h"
#include "game/Prelude.h"

namespace Korvex {

/// The area over the forge where a dragged part is let go.
class UISurpriseCubeDropSlot : public Component, public DropListener {
public:
    using OnDropEvent = Event<UISurpriseCubeDropSlot&>;

    OnDropEvent EventOnDrop;

    void OnDrop(const PointerEvent& event) override {
        if (event.Dragged) EventOnDrop(*this);
    }
};

}  // namespace Korvex
