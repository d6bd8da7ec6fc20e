#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace engine {
class ParticleSystem;
} // namespace engine

// The effects of the board's pool that carry its rewards away. Each has its particle system on its own object.
namespace game {

enum class BonusType;
class AttractorScript;
class Hero_actions;

/// Sparks that fly from a matched tile to a squad member's stat bar.
class ParticleActionsMoving : public engine::Behaviour {
public:
    float deactivateTime = 1;
    /// The sparks' velocity.
    engine::Vec2 target{0};
    engine::Ref<Hero_actions> targetScript;

private:
    void OnActivate() override;
};

/// The burst of a tile. That of a bonus tile also sends sparks in its class's colour toward each target.
class ParticleActionsStatic : public engine::Behaviour {
public:
    float deactivateTime = 1;
    BonusType bonus{};
    std::vector<engine::Vec2> targets;
    int activeHeroClass = 0;

private:
    void OnActivate() override;
    void SendMortarParticles() const;
};

/// Sparks that home in on a daily-bonus bar and credit it exactly once: on arrival, or else when they are switched off.
class ParticleMiscMoving : public engine::Behaviour {
public:
    engine::Ref<AttractorScript> _attractorScript;
    /// The amount credited.
    int _attractorMultiplier = 0;
    float deactivateTime = 1;
    bool reachedTarget = false;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnAfterFrame() override;
    void Credit();
};

} // namespace game
