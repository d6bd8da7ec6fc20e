#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Sits on the ammo crate, and opens the result panel when the camera has arrived and switches it on.
class AmmoCrateLoot : public engine::Behaviour {
private:
    void OnActivate() override;
};

} // namespace game
