#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class AudioSource;
class Label;
class ParticleSystem;
} // namespace engine

namespace game {

class CameraShake;
class SizeBlinker;

/// One bar of the daily bonus. The sparks of matched tiles fly to its icon and fill it.
class AttractorScript : public engine::Behaviour {
public:
    /// 0 energy, 1 ammo, 2 med bay.
    int attractorID = 0;
    int attractorMaxValue = 1;
    int attractorValue = 0;
    engine::Ref<engine::SceneObject> attractorIcon;
    /// Covers the part that is not filled yet.
    engine::Ref<engine::SceneObject> attractorMask;
    engine::Ref<engine::Label> attractorTxt;
    engine::Ref<SizeBlinker> attractorBlinker;
    engine::Ref<engine::ParticleSystem> attractorEffect;
    engine::Ref<CameraShake> attractorShake;
    engine::Ref<engine::AudioSource> attractorAudio;

    bool IsFull() const { return attractorValue >= attractorMaxValue; }
    /// Every spark that was sent calls this exactly once.
    void UpdateValue(int value);

private:
    void OnActivate() override { ShowValue(); }
    void ShowValue() const;
};

} // namespace game
