#pragma once

#include <vector>

#include "engine/Core/Module.h"
#include "engine/UI/Pointer.h"
#include "platform/Input.h"

namespace Engine {

class Canvas;
class Layout;
class TextField;

/// Keeps the canvases fitted and the layouts arranged, and turns the device's input into pointer events.
class UISystem : public Module<UISystem> {
public:
    std::vector<Canvas*> Overlays;  // the enabled ones
    std::vector<Layout*> Layouts;   // the enabled ones
    Ref<TextField> Keyboard;

    void FitCanvases();
    /// Takes the pointer, wheel and keyboard events, and the loss of focus; ignores the rest.
    void Handle(const Platform::InputEvent& event);
    void ArrangeLayouts();
};

}  // namespace Engine
