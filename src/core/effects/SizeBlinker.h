#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Tween.h"

#include <vector>

namespace game {

/// Draws the eye by scale: a bounce from one size to another, a pulse, or a single enlargement.
class SizeBlinker : public engine::Behaviour {
public:
    float scaleSize = 1;
    /// The half pulses to play: -1 for no end, 0 for a single enlargement that stays.
    int repeater = engine::Tween::kEndless;
    /// The seconds of one way.
    float blinkSpeed = 0.25f;
    /// Once enlarged, it shows its first child and pulses gently from the next activation on.
    bool enlargeThenBounce = false;
    bool bounceOut = false;
    /// Two scales here make it bounce from the first to the second.
    std::vector<float> scaleFromBounce;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void Complete();

    engine::Tween tween_;
    engine::Vec3 startScale_{1};
};

} // namespace game
