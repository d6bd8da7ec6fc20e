#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

// Models are described in docs/models.md. "weapons/pistols/scout" is assets/models/weapons/pistols/scout.yaml, or the
// entry `scout` of assets/models/weapons/pistols.yaml.
namespace engine {

/// Builds the model into `root`: a MeshRenderer for its loose parts, and as further children first its bones, then its
/// objects, variants and markers in the order written. A missing model is reported and shows as a box.
void BuildModel(SceneObject& root, std::string_view name);
/// Builds it into a new child, named like the last word of the model's name.
SceneObject& AddModel(SceneObject& parent, std::string_view name, Vec3 localPosition = {});

bool ModelExists(std::string_view name);
/// The names of all models that start with `prefix`, but for building blocks, whose own name starts with "_".
std::vector<std::string> ListModels(std::string_view prefix = {});

/// Gives the material to every mesh at or under `root`.
void PaintModel(SceneObject& root, const Material& material);

} // namespace engine
