#pragma once

#include "engine/scene/SceneObject.h"

/// The parts of a hero's stat bar.
namespace game::stat_bar {

/// Of its frame, while the player may move.
inline constexpr float kFrameAlpha = 0.75f;

/// Shown while its hero stands.
inline engine::SceneObject& LivingLook(const engine::SceneObject& bar)
{
    return bar.Child(0);
}

inline engine::SceneObject& FallenLook(const engine::SceneObject& bar)
{
    return bar.Child(1);
}

inline engine::SceneObject& HealthFill(const engine::SceneObject& bar)
{
    return LivingLook(bar).Child(0);
}

inline engine::SceneObject& StaminaFill(const engine::SceneObject& bar)
{
    return LivingLook(bar).Child(1);
}

inline engine::SceneObject& SkillMarker(const engine::SceneObject& bar)
{
    constexpr int kAfterHealthAndStamina = 2;
    return LivingLook(bar).Child(kAfterHealthAndStamina);
}

} // namespace game::stat_bar
