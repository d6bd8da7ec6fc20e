/*
 * Polls the particles after each frame and infers launches from their ages, then starts the sounds
 * and the flash. The age kept from the previous frame links one poll to the next.
 */
#include "missions/FireworksParticleSoundSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace game {

namespace {

// The list must hold at least one clip, as at() throws on an empty one.
void PlayAny(engine::AudioSource& source, const std::vector<engine::AudioClip>& clips)
{
    source.Play(clips.at(engine::DecorationRandom().Int(0, static_cast<int>(clips.size()))));
}

} // namespace

void FireworksParticleSoundSystem::OnAfterFrame()
{
    const std::vector<engine::Particle>& rockets = Object().Get<engine::ParticleSystem>().Particles();
    if (rockets.empty()) {
        return;
    }
    // The most time left means the youngest, provided the rockets start with equal lifetimes.
    const auto youngest = std::ranges::max_element(rockets, {}, &engine::Particle::remainingLifetime);
    const float age = youngest->startLifetime - youngest->remainingLifetime;
    // The youngest age only drops when a newer rocket appears, say from 1.2 to 0.02. The large
    // starting value lets the first rocket count too.
    if (age < lowestLifetime_) {
        PlayAny(*fireworksTrailSource, bornSounds);
        if (rockets.size() == 2) {
            PlayAny(*fireworksExplodeSource, dieSounds);
            StartRoutine(FadeLightOut());
        }
    }
    lowestLifetime_ = age;
}

engine::Routine FireworksParticleSoundSystem::FadeLightOut()
{
    constexpr float kFlash = 2;
    constexpr float kRest = 1;
    constexpr float kStep = 0.1f;
    constexpr float kStepSeconds = 0.1f;

    fadeLight->intensity = kFlash;
    while (fadeLight->intensity >= kRest) {
        fadeLight->intensity -= kStep;
        co_await engine::Seconds(kStepSeconds);
    }
    // The loop ends just below the resting value, so it is set exactly.
    fadeLight->intensity = kRest;
}

} // namespace game
