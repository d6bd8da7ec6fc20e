#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Tilts a soldier's chest, and with it the weapon, on top of whatever the animation has posed.
class HeroAimScript : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> chest;
    /// The chest's own sideways axis.
    engine::Vec3 axis = engine::kForward;
    engine::Ref<engine::SceneObject> Target;
    /// The tilt in degrees; a negative one dips the muzzle.
    float TargetPos = 0;

    /// Adds the tilt to the chest as the animator has posed it.
    void Tilt();

private:
    void OnAfterFrame() override;
};

} // namespace game
