#include "battle/units/HeroAimScript.h"

namespace game {

void HeroAimScript::OnAfterFrame()
{
    if (!Target) {
        TargetPos = 0;
    }
    chest->SetLocalRotation(chest->LocalRotation() * engine::AngleAxis(TargetPos + 1, axis));
}

} // namespace game
