/*
 * Registers mesh renderers and outlines with the Stage while they are active, and merges many
 * renderers into one. For a merger, a Combiner walks the holders, copies the pieces of suitable
 * renderers with their slots and bones renumbered, and switches those renderers off. Finish then
 * puts the result on the target. Triangles are not touched, only the pieces' placements and
 * indices.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/platform/Containers.h"
#include "engine/render/Stage.h"

#include <algorithm>

namespace engine {
namespace {

/// Gathers the pieces of many renderers for one.
class Combiner {
public:
    // The inverse is taken once, so the target must not move until the still meshes are gathered.
    explicit Combiner(SceneObject& target) : target_(target), toTarget_(glm::inverse(target.WorldMatrix())) {}

    void Take(MeshRenderer& source)
    {
        // A still piece goes from its source's space through the world into the target's. A piece
        // with bones is placed by them, wherever its renderer sits, and keeps its placement.
        const Mat4 placement = source.bones.empty() ? toTarget_ * source.Object().WorldMatrix() : Mat4(1);
        for (Mesh::Piece piece : source.mesh.Pieces()) {
            piece.placement = placement * piece.placement;
            // Equal materials share a slot: after a source with A, one with B and A has its slots
            // 0 and 1 turned into 1 and 0.
            piece.materialSlot = IndexOrAppend(materials_, source.materials.at(piece.materialSlot));
            for (int& bone : piece.bones) {
                bone = IndexOrAppend(bones_, source.bones.at(bone));
            }
            pieces_.push_back(std::move(piece));
        }
        // Prevents drawing the mesh twice, and taking it twice when one holder lies under another.
        source.SetEnabled(false);
    }

    void TakeFrom(const SceneObject& holder, bool withBones)
    {
        if (!holder.IsSwitchedOn()) {
            return;
        }
        // The target's own renderer is passed over because Finish replaces its mesh, but the
        // objects below it are still visited.
        auto* source = &holder == &target_ ? nullptr : holder.Find<MeshRenderer>();
        // A renderer has a single tint, so a tinted source cannot be merged without losing its own
        // and stays separate.
        if (source && source->IsEnabled() && source->bones.empty() != withBones && source->tint == kWhite) {
            Take(*source);
        }
        for (int i = 0; i < holder.ChildCount(); ++i) {
            TakeFrom(holder.Child(i), withBones);
        }
    }

    // Moves the gathered lists out, so it is called once, as the last step.
    MeshRenderer& Finish()
    {
        MeshRenderer& merged = target_.Find<MeshRenderer>() ? target_.Get<MeshRenderer>() : target_.Add<MeshRenderer>();
        merged.mesh = Mesh(std::move(pieces_));
        // Even an empty merger gets one material, since FirstMaterial reads slot 0.
        merged.materials = materials_.empty() ? std::vector{Material()} : std::move(materials_);
        merged.bones = std::move(bones_);
        // The target's renderer may have been switched off, for instance by an earlier merger that
        // took it.
        merged.SetEnabled(true);
        return merged;
    }

private:
    SceneObject& target_;
    Mat4 toTarget_;
    std::vector<Mesh::Piece> pieces_;
    std::vector<Material> materials_;
    std::vector<Ref<SceneObject>> bones_;
};

} // namespace

MeshRenderer::MeshRenderer(Mesh shape, Material material) : mesh(std::move(shape)), materials{std::move(material)} {}

void MeshRenderer::SetMaterial(const Material& material)
{
    // Keeps the number of slots, which the mesh's pieces refer to by index.
    std::ranges::fill(materials, material);
}

void MeshRenderer::OnActivate()
{
    Service<Stage>().meshes.Add(*this);
}

void MeshRenderer::OnDeactivate()
{
    Service<Stage>().meshes.Remove(*this);
}

void Outline::OnActivate()
{
    Service<Stage>().outlines.Add(*this);
}

void Outline::OnDeactivate()
{
    Service<Stage>().outlines.Remove(*this);
}

MeshRenderer& CombineStillMeshes(std::span<const Ref<SceneObject>> holders, SceneObject& target)
{
    Combiner combiner(target);
    for (const Ref<SceneObject>& holder : holders) {
        combiner.TakeFrom(*holder, false);
    }
    return combiner.Finish();
}

MeshRenderer& CombineFigureMeshes(SceneObject& figure, SceneObject& target)
{
    Combiner combiner(target);
    combiner.TakeFrom(figure, true);
    return combiner.Finish();
}

} // namespace engine
