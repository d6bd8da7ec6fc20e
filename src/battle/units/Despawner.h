#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace game {

/// Returns a pooled effect to its pool after despawnTime.
class Despawner : public engine::Behaviour {
public:
    static constexpr int kNobody = -1;

    float despawnTime = 0;
    /// The squad slot that is free for another effect afterwards.
    int squadHeroNumber = kNobody;
    /// Plays its own sound, unless a skill's banner is showing.
    bool reviveSystem = false;

private:
    void OnActivate() override;
    void OnDeactivate() override { Object().SetActive(false); }
    engine::Routine SwitchOff();
};

/// Shows one of its flashes, in a size of its own, for an instant.
class Despawn_muzzleFlash : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> muzzleflash;

private:
    void OnActivate() override;
    engine::Routine SwitchOff(engine::Ref<engine::SceneObject> flash);
};

/// Returns its object to the pool two seconds after being told to.
class HidePooledObject : public engine::Behaviour {
public:
    void HideObject();

private:
    void Deactivate();
};

} // namespace game
