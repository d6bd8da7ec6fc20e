/*
 * Adds blinkers and turning rays to objects of the kit. The flutter is a pulse with its speed and
 * repeats overwritten, so a change to the pulse's other settings reaches it too.
 */
#include "scenes/kit/Motion.h"

#include "core/effects/Rotator.h"

namespace game::kit {

SizeBlinker& AddPulse(SceneObject& object, float scale)
{
    auto& pulse = object.AddDisabled<SizeBlinker>();
    pulse.scaleSize = scale;
    pulse.blinkSpeed = 0.5f;
    return pulse;
}

SizeBlinker& AddFlutter(SceneObject& object, float scale)
{
    SizeBlinker& flutter = AddPulse(object, scale);
    flutter.blinkSpeed = 0.12f;
    flutter.repeater = 4;
    return flutter;
}

ColorBlinker& AddBlink(SceneObject& object)
{
    auto& blink = object.AddDisabled<ColorBlinker>();
    // The image is looked up here, once, so it has to be on the object before this call.
    blink.objectImage = object.Get<engine::Image>();
    return blink;
}

SceneObject& AddTurningRays(SceneObject& parent, const Placement& place, float alpha, float degreesPerSecond)
{
    SceneObject& rays = AddImage(parent, "Rays", place, "kit/rays", color::kGold.WithAlpha(alpha)).Object();
    rays.Add<Rotator>().rotateSpeed = degreesPerSecond;
    return rays;
}

} // namespace game::kit
