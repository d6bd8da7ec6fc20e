#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class Zombie_actions;

/// Shakes the camera when a heavy enemy lands, then lets that enemy hurt the squad, and switches itself off.
class CameraShake : public engine::Behaviour {
public:
    /// What it shakes: its own object, unless another is given.
    engine::Ref<engine::SceneObject> camTransform;
    engine::Ref<Zombie_actions> enemyJumperScript;
    float shakeDuration = 0.3f;
    float shakeAmount = 0.7f;
    /// How fast the time runs out.
    float decreaseFactor = 1;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

    float shakeTimer_ = 0;
    engine::Vec3 originalPos_{0};
};

} // namespace game
