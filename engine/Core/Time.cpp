/*
 * Reads World's clocks and the device's wall clock, and changes nothing but the time scale.
 */
#include "engine/Core/Time.h"

#include "engine/Core/World.h"
#include "platform/Clock.h"

namespace Engine::Time {

float Delta() {
    return World::Get().Clock.Delta;
}

float UnscaledDelta() {
    return World::Get().Clock.UnscaledDelta;
}

double Unscaled() {
    return World::Get().Clock.Unscaled;
}

double SinceSceneLoad() {
    const World::Clocks& clock = World::Get().Clock;
    // Several fixed steps can run in one frame, and each has to see its own time.
    return (clock.InFixedStep ? clock.Fixed : clock.Game) - clock.SceneLoadedAt;
}

float Scale() {
    return World::Get().Clock.Scale;
}

void SetScale(float scale) {
    // A negative scale would run game time backwards, so it becomes 0.
    World::Get().Clock.Scale = std::max(scale, 0.f);
}

double Wall() {
    return World::Get().Device.GetClock().Wall();
}

int UtcOffset(double wall) {
    return World::Get().Device.GetClock().UtcOffset(wall);
}

}  // namespace Engine::Time
