#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class Zombie_actions;

/// A falling grenade that bursts at its target as it reaches the ground.
class Despawn_grenade : public engine::Behaviour {
public:
    /// Left like this, the damage grows with the player's level.
    static constexpr float kDefaultDamage = 25;

    float damage = kDefaultDamage;
    engine::Ref<Zombie_actions> targetEnemyScript;

    void FindTargets();

private:
    void OnActivate() override;
    void OnFrame() override;
};

} // namespace game
