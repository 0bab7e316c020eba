#pragma once

#include "engine/UI/Pointer.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// Turns two quick clicks on its object into an event.
class DoubleClickListener : public Component, public TapListener {
public:
    Event<> EventDoubleClick;
    float ClickDelay = 0.5f;  // seconds of game time that the second click may take

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnUpdate() override;

    float ClickDelayRemained = 0;
    int ClickCount = 0;
};

}  // namespace NoxPlugin
