/*
 * Passes pointer events on; Released follows a press that was let through, even if Interactable
 * has changed since.
 */
#include "engine/UI/Button.h"

#include <utility>

namespace Engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (Interactable) Clicked();
}

void Button::OnPointerDown(const PointerEvent& event) {
    m_held = Interactable;
    if (m_held) Pressed(event);
}

void Button::OnPointerUp(const PointerEvent& event) {
    if (std::exchange(m_held, false)) Released(event);
}

}  // namespace Engine
