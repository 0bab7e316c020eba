#pragma once

#include "framework/UI/UILoaderBetween.h"
#include "scenes/Motion.h"

namespace Korvex {

/// The overlay that covers a change of scene, on a canvas of its own above the scene's.
UILoaderBetween& BuildLoadingOverlay(Object& scene, ui::Starts starts);

/// The language lives on the game root, so a scene that is started without the root gets one of its own.
void BuildOwnLocale(Object& scene);

/// Every sound effect, and the scene's music loop, such as "M_Lobby".
void BuildSceneAudio(Object& scene, std::string_view music);

}  // namespace Korvex
