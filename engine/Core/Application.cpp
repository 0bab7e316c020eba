/*
 * Reaches the device through the running `World`, and gives screen measures in the engine's
 * coordinates.
 */
#include "engine/Core/Application.h"

#include "engine/Core/World.h"
#include "platform/Display.h"

namespace Engine {

Platform::Device& GetDevice() {
    return World::Get().Device;
}

Platform::Preferences& Prefs() {
    return GetDevice().GetPreferences();
}

Vec2 Screen::Size() {
    const Platform::PixelRect bounds = GetDevice().GetDisplay().Bounds();
    return {float(bounds.Width), float(bounds.Height)};
}

Rect Screen::SafeArea() {
    const Platform::PixelRect safe = GetDevice().GetDisplay().SafeArea();
    // The display counts y down from the top: on a screen 720 high, an area at 20 that is 600 high
    // begins at 720 - 620 = 100.
    const Vec2 min{float(safe.X), Size().y - float(safe.Y + safe.Height)};
    return {min, min + Vec2{float(safe.Width), float(safe.Height)}};
}

}  // namespace Engine
