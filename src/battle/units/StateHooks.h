#pragma once

#include "engine/scene/Component.h"

// Both attach themselves to the states of an enemy's animator that name them.
namespace game {

/// Throws up dirt as an enemy starts to climb out of the ground, and makes it ready when it is out.
class End_emerge : public engine::Component {
    void OnCreate() override;
    void BreakGround() const;
};

/// Raises dust where an enemy lands, and starts the camera's shake if this turn has a stomper.
class End_jump : public engine::Component {
    void OnCreate() override;
    void Land() const;
};

} // namespace game
