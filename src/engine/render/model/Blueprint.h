#pragma once

#include "engine/platform/Yaml.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/model/Shape.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

/// How a solid's surface looks. The parts of a group inherit it.
struct Finish {
    float glow = 0;
    float sway = 0;
    /// How far corners are pushed about, and how much the brightness of facets varies.
    float jitter = 0;
    float mottle = 0;
};

/// A shape with its place and paint.
struct Solid {
    Shape shape;
    /// From the shape's space to the model's.
    Mat4 pose{1};
    /// The node of the blueprint that it moves with.
    int carrier = 0;
    std::string paint;
    Color color = kWhite;
    float shade = 1;
    /// The colour that it fades to at its far end.
    std::optional<Color> tip;
    Finish finish;
    std::uint64_t seed = 0;
};

/// A model with all its repeats, mirrors and uses worked out. Every copy of the model shares it.
struct Blueprint {
    struct Lamp {
        Color color;
        float intensity;
        float range;
    };

    /// What becomes one scene object. The first is the root, and a parent comes before its children.
    struct Node {
        std::string name;
        int parent = 0;
        /// Its pose in the model's space while nothing moves.
        Mat4 rest{1};
        bool isBone = false;
        bool switchedOn = true;
        bool castsShadow = true;
        float opacity = 1;
        std::string tag;
        Material material;
        std::string effect;
        std::optional<Lamp> lamp;
        std::vector<Solid> solids;

        Mesh mesh;
        /// The nodes that the mesh follows; empty when it is still.
        std::vector<int> bones;
    };

    std::vector<Node> nodes;
    /// Whether it is darker toward y = 0; left open, that depends on whether it stands there.
    std::optional<bool> grounded;
    std::optional<Vec2> iconView;
    std::optional<Vec4> iconFocus;
};

/// A model's entry in its file.
struct ModelSource {
    std::string name;
    const Yaml* body;
    const Yaml* file;
};

std::optional<ModelSource> FindModelSource(std::string_view name);
Blueprint ReadBlueprint(const ModelSource& source);
/// Turns the solids of each node into its mesh, whose triangles are worked out when they are first asked for.
void AttachMeshes(Blueprint& blueprint);
/// Reads each model once. A missing one is reported and stands as a box.
const Blueprint& BlueprintOf(std::string_view name);
void BuildModel(SceneObject& root, const Blueprint& blueprint);

} // namespace engine
