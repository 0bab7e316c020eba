#pragma once

#include "engine/Render/Animator.h"
#include "engine/Render/ParticleEmitter.h"
#include "framework/UI/UIShowHideElement.h"
#include "scenes/Theme.h"

/// How pieces of a screen come, go and draw the eye. Place an object first: these take its pose as the one at rest.
namespace Korvex::ui {

enum class Starts { Shown, Hidden };

/// Comes in from that far away.
UIShowHideElement& Slides(Object& object, Vec2 hiddenOffset, Starts starts = Starts::Shown);
/// Grows from nothing.
UIShowHideElement& Pops(Object& object, Starts starts = Starts::Shown);
/// Springs to its size each time it is activated.
void SpringsIn(Object& object);
/// Makes `other` invisible for as long as `object` is active.
void Displaces(Object& object, Object& other);
/// Shows the picture of `backdrop` whole for as long as `screen` is shown or coming in, and fades it as the screen
/// goes. Put it just beneath the screen: what that opens over is hidden from the first frame, and need not be drawn.
void Curtains(Object& backdrop, UIShowHideElement& screen);

/// Endless loops, on real time.
Animator& Pulse(Object& object, float amount = 0.06f, float period = 1);
Animator& Bob(Object& object, Vec2 reach, float period = 1);
void Spin(Object& object, float degreesPerSecond);

/// A turning sunburst, to put behind something precious.
Object& Rays(Object& parent, float size, Color tint = theme::Gold.WithAlpha(0.6f));
/// A shower of confetti each time it is activated.
Object& Confetti(Object& parent);

}  // namespace Korvex::ui
