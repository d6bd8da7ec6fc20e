#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Slides its object along the same short way again and again, as a hint.
class Mover : public engine::Behaviour {
public:
    float moveDist = 0;
    float moveDistY = 0;
    /// Starts from where the object stands instead of from (-1, 0).
    bool startNotFixed = false;

private:
    void OnActivate() override;
    void OnDeactivate() override { CancelCalls(); }
    void MoveIt();

    engine::Vec2 start_;
};

} // namespace game
