#pragma once

#include <vector>

#include "engine/Core/Module.h"
#include "engine/UI/PointerRouter.h"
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
    PointerRouter Router;

    void FitCanvases();
    /// Takes the pointer, wheel and keyboard events, and the loss of focus; ignores the rest.
    void Handle(const Platform::InputEvent& event);
    /// Then tells the hover listeners of whatever has come under the pointer, or gone, during the frame.
    void ArrangeLayouts();
};

}  // namespace Engine
