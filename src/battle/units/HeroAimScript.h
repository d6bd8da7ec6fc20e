#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Tilts a soldier's chest, and with it the weapon, on top of whatever the animation has posed.
class HeroAimScript : public engine::Behaviour {
public:
    /// Its +z points sideways.
    engine::Ref<engine::SceneObject> chest;
    engine::Ref<engine::SceneObject> Target;
    /// The tilt in degrees; a negative one dips the muzzle.
    float TargetPos = 0;

private:
    void OnAfterFrame() override;
};

} // namespace game
