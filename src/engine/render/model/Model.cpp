/*
 * Turns named model files into scene objects. BlueprintOf reads a model once and keeps it, and
 * BuildModel copies a blueprint into the scene in two passes: first an object for each node, then
 * what the objects carry. AddModel joins both steps under a new child, while ModelExists and
 * ListModels only consult the library and build nothing. Nodes and objects share their indices,
 * which is what lets parents and bones be given as numbers.
 */
#include "engine/render/Model.h"

#include "engine/platform/Assets.h"
#include "engine/platform/Containers.h"
#include "engine/render/Library.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/model/Blueprint.h"

#include <map>

namespace engine {
namespace {

/// A pink box that nobody can overlook.
Blueprint MissingModel()
{
    // One empty node as the root, which BuildModel needs even in a model without other parts.
    Blueprint box{.nodes = {{}}};
    box.nodes[0].solids.push_back(
        {.shape = {.size = {0.8f, 1, 0.8f}, .bevel = 0.08f, .standing = true}, .color = Color::FromHex(0xe060c0)});
    return box;
}

// The matrix must have no axis of length zero, because each column is divided by its length, and
// no shear, which position, rotation and scale cannot express.
void SetLocalMatrix(SceneObject& object, const Mat4& matrix)
{
    Vec3 scale = AxisLengths(matrix);
    // A mirrored matrix is no rotation, so one axis takes the mirroring. For a flip of z, x is
    // scaled by -1 and the rest becomes a half turn about y, which together give the flip again.
    if (glm::determinant(glm::mat3(matrix)) < 0) {
        scale.x = -scale.x;
    }
    object.SetLocalPosition(matrix[3]);
    object.SetLocalRotation(
        glm::quat_cast(glm::mat3(Vec3(matrix[0]) / scale.x, Vec3(matrix[1]) / scale.y, Vec3(matrix[2]) / scale.z)));
    object.SetLocalScale(scale);
}

void Furnish(SceneObject& object, const Blueprint::Node& node, const std::vector<SceneObject*>& objects)
{
    if (!node.tag.empty()) {
        object.SetTag(node.tag);
    }
    if (node.mesh) {
        auto& renderer = object.Add<MeshRenderer>(node.mesh, node.material);
        renderer.castsShadow = node.castsShadow;
        renderer.tint.a = node.opacity;
        // Bones may be nodes that come later in the list, so the objects must all exist before
        // this runs.
        for (const int bone : node.bones) {
            renderer.bones.emplace_back(objects[bone]);
        }
    }
    if (node.lamp) {
        auto& light = object.Add<Light>(Light::Kind::Point);
        light.color = node.lamp->color;
        light.intensity = node.lamp->intensity;
        light.range = node.lamp->range;
    }
    if (!node.effect.empty()) {
        AddEffect(object, node.effect);
    }
}

} // namespace

const Blueprint& BlueprintOf(std::string_view name)
{
    // Entries of a std::map stay where they are when others are added, so the returned reference
    // remains valid while more models are read.
    static std::map<std::string, Blueprint, std::less<>> blueprints;
    return FindOrMake(blueprints, name, [&] {
        const std::optional<ModelSource> source = FindModelSource(name);
        if (!source) {
            ReportMissingAsset("model", name);
        }
        // An unknown name is reported and gets the pink box, so callers receive a usable blueprint
        // either way.
        Blueprint blueprint = source ? ReadBlueprint(*source) : MissingModel();
        AttachMeshes(blueprint);
        return blueprint;
    });
}

void BuildModel(SceneObject& root, const Blueprint& blueprint)
{
    std::vector<SceneObject*> objects{&root};
    // A parent has to stand before its children in the list, since its object is looked up while
    // the list is still growing. The root keeps its own name and placement.
    for (const Blueprint::Node& node : std::span(blueprint.nodes).subspan(1)) {
        SceneObject& object = objects[node.parent]->AddChild(node.name);
        object.SetActive(node.switchedOn);
        // `rest` is measured from the model's origin, but the scene wants it from the parent. With
        // the parent at height 1 and the child at height 3, the child is placed 2 above its
        // parent.
        SetLocalMatrix(object, glm::inverse(blueprint.nodes[node.parent].rest) * node.rest);
        objects.push_back(&object);
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Furnish(*objects[i], blueprint.nodes[i], objects);
    }
}

void BuildModel(SceneObject& root, std::string_view name)
{
    BuildModel(root, BlueprintOf(name));
}

SceneObject& AddModel(SceneObject& parent, std::string_view name, Vec3 localPosition)
{
    SceneObject& root = parent.AddChild(std::string(LastWordOf(name)), localPosition);
    BuildModel(root, name);
    return root;
}

bool ModelExists(std::string_view name)
{
    return FindModelSource(name).has_value();
}

std::vector<std::string> ListModels(std::string_view prefix)
{
    std::vector<std::string> names;
    for (const std::string& file : ListAssets("models", ".yaml")) {
        // Avoids opening files that cannot match. The prefix may be shorter than the file's name
        // or reach into it: "cars/r" must open "cars", and the exact test on the full names
        // follows below.
        if (file == "palette" || !(file.starts_with(prefix) || prefix.starts_with(file))) {
            continue;
        }
        if (const Yaml* models = FindLibraryFile("models", file)->Find("models")) {
            for (const Yaml& model : models->Items()) {
                names.push_back(file + "/" + model.Key());
            }
        } else {
            names.push_back(file);
        }
    }
    // Models whose last word starts with an underscore are left out of the list, though they can
    // still be built by name.
    std::erase_if(
        names, [&](const std::string& name) { return !name.starts_with(prefix) || LastWordOf(name).starts_with('_'); });
    return names;
}

void PaintModel(SceneObject& root, const Material& material)
{
    // The blueprint is not touched, so models built from it later start with their own materials.
    for (MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>()) {
        renderer->SetMaterial(material);
    }
}

} // namespace engine
