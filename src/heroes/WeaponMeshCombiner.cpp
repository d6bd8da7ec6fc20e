/*
 * Hands its own object to the mesh merge as both source and target, once.
 */
#include "heroes/WeaponMeshCombiner.h"

#include "engine/render/MeshRenderer.h"

#include <array>

namespace game {

void WeaponMeshCombiner::OnFirstFrame()
{
    const std::array<engine::Ref<engine::SceneObject>, 1> parts{Object()};
    engine::CombineStillMeshes(parts, Object());
}

} // namespace game
