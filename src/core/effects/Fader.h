#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
}

namespace game {

/// Holds its image for two seconds, fades it out, then switches its object off.
class Fader : public engine::Behaviour {
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    engine::Routine Hold();

    engine::Ref<engine::Image> image_;
    engine::Color color_;
    bool fading_ = false;
};

} // namespace game
