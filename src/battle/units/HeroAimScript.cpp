/*
 * Turns the chest by TargetPos plus a resting degree after each frame's animation. Without a
 * Target, TargetPos falls back to zero.
 */
#include "battle/units/HeroAimScript.h"

namespace game {

void HeroAimScript::OnAfterFrame()
{
    Tilt();
}

void HeroAimScript::Tilt()
{
    constexpr float kRestingTilt = 1;

    if (!Target) {
        TargetPos = 0;
    }
    chest->SetLocalRotation(chest->LocalRotation() * engine::AngleAxis(TargetPos + kRestingTilt, axis));
}

} // namespace game
