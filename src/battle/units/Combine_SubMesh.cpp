/*
 * Merges the switched-on direct children into combinedHero and then hides them, so that they are
 * not drawn on top of the merged mesh.
 */
#include "battle/units/Combine_SubMesh.h"

#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void Combine_SubMesh::CombineNodes() const
{
    engine::LogInfo("COMBINE_SUBMESH");
    std::vector<engine::Ref<engine::SceneObject>> parts;
    for (engine::SceneObject* child : Object().Children()) {
        // The target is left out, or the loop below would switch off the merged result along with
        // the parts.
        if (child->IsSwitchedOn() && child->Tag() != "hero_Bip" && combinedHero != child) {
            parts.emplace_back(child);
        }
    }
    engine::CombineStillMeshes(parts, *combinedHero);
    for (const auto& part : parts) {
        part->SetActive(false);
    }
}

} // namespace game
