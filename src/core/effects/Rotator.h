#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Spins its object about one of its own axes.
class Rotator : public engine::Behaviour {
public:
    /// The values of `rotateDir`; any other does not turn.
    static constexpr int kAboutZ = 0;
    static constexpr int kAboutY = 1;
    static constexpr int kAboutX = 2;
    static constexpr float kNeverStop = 1000;

    /// Degrees a second.
    float rotateSpeed = 1;
    int rotateDir = kAboutZ;
    /// It stops when the floor of the x of its rotation quaternion is this.
    float parentRotationStop = kNeverStop;

private:
    void OnFrame() override;
};

} // namespace game
