#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
class SpriteRenderer;
} // namespace engine

namespace game {

/// Blinks a sprite or an image between full and half opacity.
class ColorBlinker : public engine::Behaviour {
public:
    float blinkTime = 0.5f;
    /// The number of blinks after which it switches itself off; 0 for no end.
    float repeatBlink = 0;
    engine::Ref<engine::SpriteRenderer> objectRenderer;
    /// Used when there is no sprite.
    engine::Ref<engine::Image> objectImage;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void BlinkIt();
    void SetOpacity(float opacity);

    engine::Color color_;
    float countdown_ = 0;
};

} // namespace game
