#pragma once

#include "engine/UI/Pointer.h"

namespace Engine {

/// Turns clicks on its object, and on what is below it, into an event.
class Button : public Component, public TapListener, public PressListener {
public:
    Event<> Clicked;
    Event<const PointerEvent&> Pressed, Released;
    /// One that is not interactable is drawn dimmed, and swallows its clicks.
    bool Interactable = true;

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    bool m_held = false;
};

}  // namespace Engine
