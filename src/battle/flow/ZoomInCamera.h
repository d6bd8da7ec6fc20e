#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Switched on after a win, it flies the camera to the ammo crate. Where there is none it flies to the bunker, opens
/// the door and goes on into the laboratory.
class ZoomInCamera : public engine::Behaviour {
public:
    /// Where the camera stands during the battle.
    static constexpr engine::Vec3 kHome{0, 0.25f, -9.2f};

private:
    void OnActivate() override;
    void Arrive();
    void FlyThroughDoor();
    static void EnterLab();
};

} // namespace game
