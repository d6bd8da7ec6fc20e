#pragma once

#include "engine/render/Geometry.h"

#include <vector>

// Questions about the meshes that are switched on in a tree, live or dormant. The root's own switch does not count.
// The answers need the triangles, so they are for tools and pictures, not for the rules.
namespace engine {

class MeshRenderer;
class SceneObject;

std::vector<const MeshRenderer*> ShownMeshes(const SceneObject& root);
int TriangleCount(const SceneObject& root);
/// The exact box round them as they are posed, in the world or in the space that `fromWorld` leads to.
Bounds ExtentOf(const SceneObject& root, const Mat4& fromWorld = Mat4(1));

} // namespace engine
