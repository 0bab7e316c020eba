#pragma once

#include "engine/Core/Math.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace Engine {

/// The device that the game is running on.
Platform::Device& GetDevice();
/// What is kept between runs. A frame's writes are stored together at its end.
Platform::Preferences& Prefs();

/// In pixels, from the bottom left.
namespace Screen {
Vec2 Size();
Rect SafeArea();
}  // namespace Screen

}  // namespace Engine
