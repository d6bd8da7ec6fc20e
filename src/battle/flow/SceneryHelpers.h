#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "missions/layouts/LocationStats.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

// Behaviours for scenery that is built into a scene, and not placed from a layout.
namespace game {

struct MaterialSwaps {
    LocationTypeName location = LocationTypeName::beach;
    engine::Material material;
};

/// Paints a renderer for the location of the current mission, and switches it on. An island counts as a beach, and a
/// laboratory as the place above it.
class Material_Swapper : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> meshRend;
    std::vector<MaterialSwaps> materialswaps;

private:
    void OnFirstFrame() override;
};

/// Shifts the texture of its object's mesh to the ground variant of a panel, and stretches the mesh in a laboratory.
class BackGround_Offsetter : public engine::Behaviour {
public:
    int backGroundPanel = 0;
    /// The mesh keeps its own material, and backGroundPanel is the variant itself.
    bool setMaterial = false;

private:
    void OnFirstFrame() override;
};

/// Replaces a group of trees by one mesh, with the leaves in its first material slot and the trunks in its second.
class CombineAll : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> treesArray;
    engine::Ref<engine::SceneObject> combinedObj;

private:
    void OnActivate() override;
};

} // namespace game
