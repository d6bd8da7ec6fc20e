/*
 * Walks a tree for its enabled mesh renderers, then counts their triangles or boxes their
 * vertices. Both answers go through ShownMeshes and call each piece's geometry function, which may
 * have to build the triangles anew.
 */
#include "engine/render/Measure.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A disabled renderer is left out but its children are still visited, whereas a child that is
// switched off takes its whole branch with it.
std::vector<const MeshRenderer*> ShownMeshes(const SceneObject& root)
{
    std::vector<const MeshRenderer*> shown;
    if (const auto* renderer = root.Find<MeshRenderer>(); renderer && renderer->IsEnabled() && renderer->mesh) {
        shown.push_back(renderer);
    }
    for (const SceneObject* child : root.Children()) {
        if (child->IsSwitchedOn()) {
            const std::vector<const MeshRenderer*> below = ShownMeshes(*child);
            shown.insert(shown.end(), below.begin(), below.end());
        }
    }
    return shown;
}

int TriangleCount(const SceneObject& root)
{
    std::size_t corners = 0;
    for (const MeshRenderer* renderer : ShownMeshes(root)) {
        for (const Mesh::Piece& piece : renderer->mesh.Pieces()) {
            // Indices of clear triangles are dropped first, so they do not count. The slot must
            // exist in the renderer's materials, or at() throws.
            corners += ShownIndices(*piece.geometry(), renderer->materials.at(piece.materialSlot).Settings()).size();
        }
    }
    return static_cast<int>(corners / 3);
}

Bounds ExtentOf(const SceneObject& root, const Mat4& fromWorld)
{
    // Stays empty, with min above max, when no vertex is found, so callers should ask IsEmpty
    // before using its size.
    Bounds extent;
    for (const MeshRenderer* renderer : ShownMeshes(root)) {
        for (const Mesh::Piece& piece : renderer->mesh.Pieces()) {
            const std::shared_ptr<const Geometry> geometry = piece.geometry();
            for (const Vertex& vertex : geometry->vertices) {
                // The bone is looked up in two steps: with piece bones {0, 3, 5}, a vertex of bone
                // 2 follows the renderer's bone 5.
                const SceneObject& carrier =
                    piece.bones.empty() ? renderer->Object() : *renderer->bones.at(piece.bones.at(vertex.bone));
                extent.Include(fromWorld * Vec4(carrier.ToWorld(piece.placement * Vec4(vertex.position, 1)), 1));
            }
        }
    }
    return extent;
}

} // namespace engine
