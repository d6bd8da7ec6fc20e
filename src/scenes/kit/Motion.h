#pragma once

// Small movements that draw the eye.
#include "core/effects/ColorBlinker.h"
#include "core/effects/SizeBlinker.h"
#include "scenes/kit/Panels.h"

namespace game::kit {

/// These three start switched off, and the rules switch them on.
/// A slow swell to that scale and back, without end, for what waits for a tap.
SizeBlinker& AddPulse(SceneObject& object, float scale);
/// Two quick swells, for what has just changed.
SizeBlinker& AddFlutter(SceneObject& object, float scale);
/// Blinks the object's own image.
ColorBlinker& AddBlink(SceneObject& object);

/// Golden rays, named "Rays", to stand behind a prize.
SceneObject& AddTurningRays(SceneObject& parent, const Placement& place, float alpha, float degreesPerSecond = 12);

} // namespace game::kit
