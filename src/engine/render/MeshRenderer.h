#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace engine {

/// Draws a lit mesh at its object's pose, or, when it has bones, each part at the pose of its bone.
class MeshRenderer : public Component {
public:
    static constexpr int kMaxBones = 64;

    explicit MeshRenderer(Mesh shape = {}, Material material = {});

    const Material& FirstMaterial() const { return materials.at(0); }
    /// Paints every slot with it, on this renderer only.
    void SetMaterial(const Material& material);

    Mesh mesh;
    /// One for each slot. Only a combined mesh has more than one.
    std::vector<Material> materials;
    std::vector<Ref<SceneObject>> bones;
    /// Added to the texture coordinates.
    Vec2 textureOffset{0};
    /// With alpha below 1 the mesh is see-through and casts no shadow.
    Color tint = kWhite;
    bool castsShadow = true;
    /// Off, a mesh with bones goes without the air's dark line, which draws it a second time.
    bool takesInk = true;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// While it is active, the mesh on its object (or, without one, every mesh below) has a coloured edge and a glow.
class Outline : public Component {
public:
    Color color = Color::FromHex(0xffe14a);
    /// In canvas units.
    float width = 8;
    float glow = 0.25f;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// Merges the meshes that are switched on at or under the holders into a renderer on `target`, with one slot for each
/// material, and switches their own renderers off. What `target` drew before is replaced. Lights and particles stay.
MeshRenderer& CombineStillMeshes(std::span<const Ref<SceneObject>> holders, SceneObject& target);

/// The same for the meshes under `figure` that follow bones, which the merged mesh goes on doing. A held weapon keeps
/// its own renderer.
MeshRenderer& CombineFigureMeshes(SceneObject& figure, SceneObject& target);

} // namespace engine
