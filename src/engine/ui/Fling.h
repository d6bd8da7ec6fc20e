#pragma once

#include "engine/scene/Math.h"

namespace engine {

/// The speed that a drag leaves behind, and its dying away. It runs on unscaled time.
class Fling {
public:
    /// `speedKept` is the share of the speed that is left after a second; below `slowestSpeed` it rests.
    Fling(float speedKept, float slowestSpeed) : speedKept_(speedKept), slowestSpeed_(slowestSpeed) {}

    /// Takes note of this frame's step of the drag.
    void Follow(Vec2 step);
    /// How far it carries on by itself in this frame.
    Vec2 Coast();
    void Stop() { velocity_ = {}; }

private:
    float speedKept_;
    float slowestSpeed_;
    Vec2 velocity_{0};
};

} // namespace engine
