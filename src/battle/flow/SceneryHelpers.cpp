/*
 * Three independent behaviours adapt scenery that already stands in the scene, sharing no state
 * with each other. Two choose a material or a texture shift from the current mission on their
 * first frame, while the tree merger works whenever it is activated.
 */
#include "battle/flow/SceneryHelpers.h"

#include "battle/flow/ActionManager.h"
#include "battle/flow/SceneSetter.h"
#include "core/Constants.h"
#include "core/DefaultGameValues.h"
#include "core/GameLocations.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <array>

namespace game {

void Material_Swapper::OnFirstFrame()
{
    auto location = LocationTypeName::beach;
    // Stops before lab, so that value is never chosen here. A mission found in no list stays a
    // beach, and one found in several takes the last.
    for (int type = 0; type < static_cast<int>(LocationTypeName::lab); ++type) {
        if (std::ranges::count(Constants::missionLocations.at(type), Values().currentMission) > 0) {
            location = static_cast<LocationTypeName>(type);
        }
    }
    for (const MaterialSwaps& swap : materialswaps) {
        if (swap.location == location) {
            meshRend->SetMaterial(swap.material);
        }
    }
    // Enabled only after the swap, so a renderer that starts switched off never shows its old
    // material.
    meshRend->SetEnabled(true);
}

void BackGround_Offsetter::OnFirstFrame()
{
    constexpr engine::Vec3 kLabScale{900, 505, 500};

    auto& renderer = Object().Get<engine::MeshRenderer>();
    // Stands only if setMaterial is true; otherwise the layout's scene number replaces it below,
    // which needs a running battle.
    int variant = backGroundPanel;
    if (!setMaterial) {
        const ActionManager& battle = *ActionManager::Instance;
        renderer.SetMaterial(battle.Location().locationMaterial);
        variant = battle.missionDetails->locationScene.at(backGroundPanel).sceneNumber;
    }
    // Variant 2 is shifted by 0.334 in a laboratory and by 2 elsewhere.
    renderer.textureOffset.x = Values().inLab ? SceneSetter::GroundOffset(variant) : static_cast<float>(variant);
    if (Values().inLab) {
        Object().SetLocalScale(kLabScale);
    }
}

void CombineAll::OnActivate()
{
    constexpr std::array<std::string_view, 2> kSlots{"Leaf 1", "Tree 1"};

    std::vector<engine::Mesh::Piece> pieces;
    for (const auto& tree : treesArray) {
        tree->SetActive(false);
        for (const engine::MeshRenderer* part : tree->FindAllInChildren<engine::MeshRenderer>()) {
            const auto slot = std::ranges::find(kSlots, part->FirstMaterial().Name());
            // Parts with another first material are left out of the merged mesh, and their tree is
            // already hidden.
            if (slot == kSlots.end()) {
                continue;
            }
            // Turns a part's world placement into one relative to the combined object. With
            // unturned, unscaled objects at x 10 and x 13, the piece lands at x 3.
            const engine::Mat4 placement = glm::inverse(combinedObj->WorldMatrix()) * part->Object().WorldMatrix();
            for (const engine::Mesh::Piece& piece : part->mesh.Pieces()) {
                // The position in kSlots becomes the material slot, so the materials on
                // combinedObj must follow that order.
                pieces.push_back(
                    {piece.geometry, placement * piece.placement, static_cast<int>(slot - kSlots.begin()), {}});
            }
        }
    }
    combinedObj->Get<engine::MeshRenderer>().mesh = engine::Mesh(std::move(pieces));
}

} // namespace game
