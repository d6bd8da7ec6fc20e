/*
 * Smooths a drag's speed and then lets it die away at a pace independent of the frame rate.
 */
#include "engine/ui/Fling.h"

#include "engine/scene/Time.h"

#include <cmath>

namespace engine {

void Fling::Follow(Vec2 step)
{
    constexpr float kSmoothing = 0.6f;
    if (UnscaledFrameTime() > 0) {
        velocity_ = glm::mix(velocity_, step / UnscaledFrameTime(), kSmoothing);
    }
}

Vec2 Fling::Coast()
{
    if (glm::length(velocity_) <= slowestSpeed_) {
        return Vec2(0);
    }
    const Vec2 step = velocity_ * UnscaledFrameTime();
    // With 0.25 kept per second, half a second leaves 0.5.
    velocity_ *= std::pow(speedKept_, UnscaledFrameTime());
    return step;
}

} // namespace engine
