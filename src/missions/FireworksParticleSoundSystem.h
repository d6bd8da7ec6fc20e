#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace engine {
class AudioSource;
class Light;
} // namespace engine

namespace game {

/// Gives the rockets of the particle system on its object their sound. Each launch whistles; when it makes two rockets
/// in the air, the older one is about to burst, with a bang and a flash.
class FireworksParticleSoundSystem : public engine::Behaviour {
public:
    std::vector<engine::AudioClip> bornSounds;
    std::vector<engine::AudioClip> dieSounds;
    engine::Ref<engine::AudioSource> fireworksTrailSource;
    engine::Ref<engine::AudioSource> fireworksExplodeSource;
    engine::Ref<engine::Light> fadeLight;

private:
    void OnAfterFrame() override;
    engine::Routine FadeLightOut();

    /// The age of the youngest rocket a frame ago.
    float lowestLifetime_ = 99;
};

} // namespace game
