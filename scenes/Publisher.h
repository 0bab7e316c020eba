#pragma once

#include "game/Prelude.h"

namespace Korvex {

/// Adds the ads manager, the analytics hub and the canvas of the terms panel to the first scene.
void BuildPublisher(Object& scene);

/// The button that reopens the privacy options; the caller places it. It hides itself where they don't apply.
Object& BuildConsentButton(Object& parent);

/// Before the first scene: activates the metrics service, and registers the looks of the adverts and forms that the
/// stand-ins show. Real services bring their own.
void RegisterPublisher();

}  // namespace Korvex
