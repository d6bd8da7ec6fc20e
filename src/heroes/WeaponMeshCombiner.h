#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"

#include <array>

namespace game {

/// Merges the parts of a weapon that is made of several models into one mesh.
class WeaponMeshCombiner : public engine::Behaviour {
    void OnFirstFrame() override
    {
        const std::array<engine::Ref<engine::SceneObject>, 1> parts{Object()};
        engine::CombineStillMeshes(parts, Object());
    }
};

} // namespace game
