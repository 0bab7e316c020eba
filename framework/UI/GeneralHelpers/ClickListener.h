#pragma once

#include "engine/UI/Pointer.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// Turns clicks on its object into an event.
class ClickListener : public Component, public TapListener {
public:
    Event<> EventOnClick;

    void OnPointerClick(const PointerEvent&) override { EventOnClick(); }
};

}  // namespace NoxPlugin
