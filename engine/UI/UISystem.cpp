/*
 * Routes platform input to the pointer router or to the field in Keyboard, and fits the canvases
 * and arranges the layouts listed in Overlays and Layouts.
 */
#include "engine/UI/UISystem.h"

#include "engine/Core/Application.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Layout.h"
#include "engine/UI/TextField.h"

namespace Engine {
namespace {

int DepthOf(const Layout* layout) {
    int depth = 0;
    for (const Object* object = &layout->Owner(); object; object = object->Parent()) ++depth;
    return depth;
}

}  // namespace

void UISystem::FitCanvases() {
    for (Canvas* canvas : Overlays) canvas->FitScreen();
}

void UISystem::Handle(const Platform::InputEvent& event) {
    using Kind = Platform::InputEvent::Kind;
    // Event y runs down from the top and screen positions run up: on a screen 1080 high, 80
    // becomes 1000.
    const Vec2 position{event.X, Screen::Size().y - event.Y};
    switch (event.Type) {
        case Kind::PointerDown:
            // Cleared before the press is routed, because a pressed TextField claims the keyboard
            // during Down; the other order would take it away again.
            Keyboard = nullptr;
            Router.Down(position);
            break;
        case Kind::PointerMove: Router.Move(position); break;
        case Kind::PointerUp: Router.Up(position); break;
        case Kind::Wheel: Router.Wheel(position, event.Notches); break;
        case Kind::FocusLost: Router.Withdraw(); break;
        case Kind::Text:
            if (Keyboard) Keyboard->Type(event.Text);
            break;
        case Kind::Backspace:
            if (Keyboard) Keyboard->Backspace();
            break;
        default: break;
    }
}

void UISystem::ArrangeLayouts() {
    // Inner ones first: the size that one gives itself counts in the one around it.
    std::ranges::sort(Layouts, std::greater(), DepthOf);
    for (Layout* layout : Layouts) layout->Arrange();
    // Arranging may have moved objects under a pointer that is standing still.
    Router.RefreshHover();
}

}  // namespace Engine
