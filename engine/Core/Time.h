#pragma once

/// The clocks, in seconds.
namespace Engine::Time {

inline constexpr float FixedStep = 0.02f;
/// A stall counts for no more game time than this.
inline constexpr float LongestFrame = 0.1f;
/// A wait this close to its end is over: sixty frames of a sixtieth make a second, whatever the rounding.
inline constexpr float Tolerance = 1e-4f;

/// The game time that this frame stands for.
float Delta();
/// The real length of this frame, a stall or a stay in the background included.
float UnscaledDelta();
/// The real time that the frames so far stand for, stalls and stays in the background included.
double Unscaled();
/// Game time since the scene was loaded; inside a physics step, that step's time.
double SinceSceneLoad();

/// How fast game time runs; 0 stops it.
float Scale();
void SetScale(float scale);

/// The wall clock: since 1970, in UTC.
double Wall();
/// How far local time is ahead of UTC at a wall time.
int UtcOffset(double wall);

}  // namespace Engine::Time
