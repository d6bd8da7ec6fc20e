#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Switched on after a win, it flies the camera to the ammo crate. Where there is none it flies to the bunker, opens
/// the door and goes on into the laboratory.
class ZoomInCamera : public engine::Behaviour {
private:
    void OnActivate() override;
    void Arrive();
    void FlyThroughDoor();
    static void EnterLab();
};

} // namespace game
