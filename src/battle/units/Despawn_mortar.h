#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <vector>

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace game {

/// A mortar shell: it whistles for delayTime, bursts on its cell, and reports to the board when the dust has settled.
class Despawn_mortar : public engine::Behaviour {
public:
    float delayTime = 0;
    float despawnTime = 0;
    engine::Ref<engine::AudioSource> sfxSource;
    /// The whistle and the blast.
    std::array<engine::AudioClip, 2> soundEffect;
    /// Seen for the last moment of its fall.
    engine::Ref<engine::SceneObject> bomb;
    engine::Ref<engine::ParticleSystem> ps;
    /// Switched on for the blast.
    std::vector<engine::Ref<engine::SceneObject>> subPs;

private:
    void OnActivate() override;
    engine::Routine FallAndBurst();
    void DropBomb() const;
    void ShowBlast(bool shown) const;
};

} // namespace game
