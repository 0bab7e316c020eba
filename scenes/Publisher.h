#pragma once

#include "game/Prelude.h"

namespace Korvex {

/// Adds the ads manager, the analytics hub and the canvas of the terms panel to the first scene.
void BuildPublisher(Object& scene);

/// The button that reopens the privacy options; the caller places it. It hides itself where they don't apply.
Object& BuildConsentButton(Object& parent);

/// The looks of what the stand-ins for the advert and consent services show. Real services bring their own.
void RegisterStandInScreens();

}  // namespace Korvex
