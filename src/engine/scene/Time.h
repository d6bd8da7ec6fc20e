#pragma once

namespace engine {

inline constexpr int kFramesPerSecond = 30;

/// The game time that this frame stands for: real time, capped at a quarter of a second, times the time scale.
float FrameTime();
float UnscaledFrameTime();
/// Seconds since the start, scaled and unscaled.
double GameTime();
double UnscaledTime();
long FrameCount();

/// At 0 frame steps, input, interface and audio go on; waits, tweens, animators and bodies stand still.
float TimeScale();
void SetTimeScale(float scale);

} // namespace engine
