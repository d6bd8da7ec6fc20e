#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Light;
} // namespace engine

namespace game {

/// The look of an explosion, which does no damage itself. It may flash a light before it returns to the pool.
class Despawn_explosion : public engine::Behaviour {
public:
    float despawnTime = 0;
    bool fadeOut = false;
    /// Flashes fadeLight, whose object is off otherwise, in place of the battlefield's sun.
    bool internalLight = false;
    engine::Ref<engine::Light> fadeLight;

    void SwitchOff();

private:
    void OnActivate() override;
    engine::Routine Flash();
};

} // namespace game
