#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Merges the parts of a weapon that is made of several models into one mesh.
class WeaponMeshCombiner : public engine::Behaviour {
    void OnFirstFrame() override;
};

} // namespace game
