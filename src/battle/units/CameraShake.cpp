/*
 * Throws the camera about its resting place until a timer runs out, then puts it back, disables
 * itself and triggers the landing's damage.
 */
#include "battle/units/CameraShake.h"

#include "battle/units/Zombie_actions.h"
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"

namespace game {

void CameraShake::OnCreate()
{
    if (!camTransform) {
        camTransform = Object();
    }
}

void CameraShake::OnActivate()
{
    // Taken anew at each activation. Every offset is measured from here, so the shaking does not
    // add up to a drift.
    originalPos_ = camTransform->LocalPosition();
    shakeTimer_ = shakeDuration;
}

void CameraShake::OnFrame()
{
    if (shakeTimer_ > 0) {
        // A paused game holds still.
        if (engine::FrameTime() > 0) {
            camTransform->SetLocalPosition(originalPos_ + engine::DecorationRandom().InUnitSphere() * shakeAmount);
        }
        // A factor of 2 halves the default 0.3 seconds to 0.15.
        shakeTimer_ -= engine::FrameTime() * decreaseFactor;
        return;
    }
    camTransform->SetLocalPosition(originalPos_);
    SetEnabled(false);
    if (enemyJumperScript) {
        enemyJumperScript->JumpDamage();
    }
}

} // namespace game
