/*
 * Switches an explosion off after a delay, at once counting from activation or, with fadeOut, only
 * after a light flash of 0.8 seconds.
 */
#include "battle/units/Despawn_explosion.h"

#include "battle/units/Battlefield.h"
#include "engine/render/Light.h"

namespace game {

void Despawn_explosion::OnActivate()
{
    if (fadeOut) {
        StartRoutine(Flash());
    } else {
        SwitchOff();
    }
}

engine::Routine Despawn_explosion::Flash()
{
    constexpr int kSteps = 8;
    constexpr float kStepSeconds = 0.1f;
    constexpr float kSmokeSeconds = 1;

    const engine::Ref<engine::Light> light = internalLight ? fadeLight : units::Battle().mainLight;
    light->Object().SetActive(true);
    for (int left = kSteps; left > 0; --left) {
        // Steps from 8 above daylight down to 1 above it.
        light->intensity = engine::Light::kDaylight + static_cast<float>(left);
        co_await engine::Seconds(kStepSeconds);
    }
    light->intensity = engine::Light::kDaylight;
    // The battlefield's main light has to stay on, so only the explosion's own is switched off.
    if (internalLight) {
        light->Object().SetActive(false);
    }
    // Replaces whatever delay was set before, so the object stays one more second after the flash.
    despawnTime = kSmokeSeconds;
    SwitchOff();
}

void Despawn_explosion::SwitchOff()
{
    CallAfter(despawnTime, [this] { Object().SetActive(false); });
}

} // namespace game
