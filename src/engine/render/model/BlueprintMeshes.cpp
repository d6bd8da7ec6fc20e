#include "engine/platform/Containers.h"
#include "engine/platform/Random.h"
#include "engine/render/model/Blueprint.h"
#include "engine/render/model/Buried.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// How bright a model is where it meets the ground.
constexpr float kFootShade = 0.74f;
constexpr float kTallestFootShade = 2.5f;
/// The share of its height over which a prop, and of its skeleton's height over which a figure, grows bright.
constexpr float kShadedShareOfProp = 0.6f;
constexpr float kShadedShareOfFigure = 0.7f;
/// What reaches deeper below the ground than this share of its height does not stand on it.
constexpr float kDeepestFooting = 0.25f;

/// What the mesh of one node is made from.
struct Recipe {
    std::vector<Solid> solids;
    /// The nodes that solids move with, and for each the way from the model's space into its own.
    std::vector<int> carriers;
    std::vector<Mat4> toCarrier;
    /// The height up to which it is darkened; left open, its own size decides.
    std::optional<float> shadedHeight;
};

/// The same corner of neighbouring facets gets the same push, so that no crack opens.
Vec3 Jitter(Vec3 corner, const Solid& solid)
{
    constexpr float kCellsPerUnit = 997;
    constexpr glm::i64vec3 kHashPrimes{73856093, 19349663, 83492791};
    const glm::i64vec3 hashed = glm::i64vec3(glm::round(corner * kCellsPerUnit)) * kHashPrimes;
    Random random(solid.seed ^ static_cast<std::uint64_t>(hashed.x ^ hashed.y ^ hashed.z));
    return random.InUnitSphere() * solid.finish.jitter;
}

/// Patterns are laid on each facet from the side that it faces most.
Vec2 PatternPlace(Vec3 position, Vec3 normal)
{
    const Vec3 facing = glm::abs(normal);
    if (facing.y > facing.x && facing.y > facing.z) {
        return {position.x, position.z};
    }
    return {facing.x > facing.z ? position.z : position.x, position.y};
}

/// Builds the triangles in the model's space.
class SolidCutter {
public:
    SolidCutter(Geometry& geometry, const Solid& solid, int bone)
        : geometry_(geometry), solid_(solid), random_(solid.seed), length_(LengthOf(solid.shape))
    {
        base_ = {.shade = solid.shade, .glow = solid.finish.glow, .sway = solid.finish.sway, .bone = bone};
        if (!solid.paint.empty()) {
            base_.paint = IndexOrAppend(geometry.paints, solid.paint);
        }
    }

    void Cut()
    {
        std::vector<Facet> facets = CutFacets(solid_.shape);
        const bool mirrored = glm::determinant(glm::mat3(solid_.pose)) < 0;
        for (Facet& facet : facets) {
            if (mirrored) {
                std::ranges::reverse(facet);
            }
            for (const Vec3& corner : facet) {
                reach_.Include(Vec3(glm::dot(corner, length_)));
            }
        }
        for (const Facet& facet : facets) {
            if (solid_.finish.jitter == 0) {
                AddFacet(facet);
                continue;
            }
            // Pushed corners no longer lie in one plane.
            for (std::size_t i = 2; i < facet.size(); ++i) {
                AddFacet({facet[0], facet[i - 1], facet[i]});
            }
        }
    }

private:
    void AddFacet(const Facet& facet)
    {
        Facet placed;
        for (const Vec3& corner : facet) {
            placed.emplace_back(solid_.pose *
                                Vec4(corner + (solid_.finish.jitter ? Jitter(corner, solid_) : Vec3(0)), 1));
        }
        const Vec3 area = AreaNormal(placed);
        if (glm::dot(area, area) == 0) {
            return;
        }
        Vertex vertex = base_;
        vertex.normal = glm::normalize(area);
        vertex.shade *= 1 + random_.Float(-1, 1) * solid_.finish.mottle;
        vertex.tiled = solid_.shape.kind != Shape::Kind::Plane;

        const auto first = static_cast<std::uint32_t>(geometry_.vertices.size());
        for (std::uint32_t i = 0; i < facet.size(); ++i) {
            vertex.position = placed[i];
            vertex.height = std::max(placed[i].y, 0.0f);
            vertex.uv = vertex.tiled ? PatternPlace(placed[i], vertex.normal) : PlaneUv(facet[i]);
            vertex.color = ColorAt(facet[i]);
            geometry_.vertices.push_back(vertex);
            if (i >= 2) {
                geometry_.indices.insert(geometry_.indices.end(), {first, first + i - 1, first + i});
            }
        }
    }

    /// A picture reads the right way round from the side that the plane faces.
    Vec2 PlaneUv(Vec3 corner) const
    {
        const Shape& plane = solid_.shape;
        const Vec2 place = plane.axis == Shape::Axis::X   ? Vec2(corner.z, corner.y)
                           : plane.axis == Shape::Axis::Y ? Vec2(corner.x, corner.z)
                                                          : Vec2(-corner.x, corner.y);
        const bool raised = plane.standing && plane.axis != Shape::Axis::Y;
        return place / Vec2(plane.size[0], plane.size[1]) + Vec2(0.5f, raised ? 0 : 0.5f);
    }

    Color ColorAt(Vec3 corner) const
    {
        if (!solid_.tip || reach_.Size().x <= 0) {
            return solid_.color;
        }
        return Lerp(solid_.color, *solid_.tip, (glm::dot(corner, length_) - reach_.min.x) / reach_.Size().x);
    }

    Geometry& geometry_;
    const Solid& solid_;
    Random random_;
    Vec3 length_;
    Bounds reach_;
    Vertex base_;
};

float ShadedHeight(const Geometry& geometry)
{
    Bounds bounds;
    for (const Vertex& vertex : geometry.vertices) {
        bounds.Include(vertex.position);
    }
    const bool stands = !bounds.IsEmpty() && bounds.min.y > -kDeepestFooting * bounds.max.y;
    return stands ? std::min(bounds.max.y * kShadedShareOfProp, kTallestFootShade) : 0;
}

Geometry Build(const Recipe& recipe)
{
    Geometry geometry;
    std::vector<SolidRun> runs;
    for (const Solid& solid : recipe.solids) {
        const auto bone = std::ranges::find(recipe.carriers, solid.carrier) - recipe.carriers.begin();
        const std::size_t first = geometry.indices.size();
        SolidCutter(geometry, solid, static_cast<int>(bone)).Cut();
        const bool hides = IsClosed(solid.shape) && solid.color.a >= 1;
        runs.push_back({.first = first, .count = geometry.indices.size() - first, .hides = hides});
    }
    DropBuriedTriangles(geometry, runs);
    const float shadedHeight = recipe.shadedHeight ? *recipe.shadedHeight : ShadedHeight(geometry);
    for (Vertex& vertex : geometry.vertices) {
        if (shadedHeight > 0 && vertex.tiled) {
            vertex.shade *= Lerp(kFootShade, 1, std::min(vertex.height / shadedHeight + vertex.glow, 1.0f));
        }
        const Mat4& toCarrier = recipe.toCarrier[vertex.bone];
        vertex.position = toCarrier * Vec4(vertex.position, 1);
        vertex.normal = glm::normalize(vertex.normal * glm::inverse(glm::mat3(toCarrier)));
    }
    // The renderer turns the triangles of a mirrored object round again.
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        if (glm::determinant(glm::mat3(recipe.toCarrier[geometry.vertices[geometry.indices[i]].bone])) < 0) {
            std::swap(geometry.indices[i], geometry.indices[i + 1]);
        }
    }
    return geometry;
}

/// All the gear of a figure is darkened alike, so its skeleton decides.
std::optional<float> SharedShadedHeight(const Blueprint& blueprint)
{
    std::optional<float> height;
    for (const Blueprint::Node& node : blueprint.nodes) {
        if (node.isBone) {
            height = std::max(height.value_or(0), node.rest[3].y * kShadedShareOfFigure);
        }
    }
    return blueprint.grounded == false ? 0 : height;
}

} // namespace

void AttachMeshes(Blueprint& blueprint)
{
    const std::optional<float> shadedHeight = SharedShadedHeight(blueprint);
    for (int index = 0; index < std::ssize(blueprint.nodes); ++index) {
        Blueprint::Node& node = blueprint.nodes[index];
        if (node.solids.empty()) {
            continue;
        }
        Recipe recipe{.solids = std::exchange(node.solids, {}), .shadedHeight = shadedHeight};
        for (const Solid& solid : recipe.solids) {
            if (std::ranges::find(recipe.carriers, solid.carrier) == recipe.carriers.end()) {
                recipe.carriers.push_back(solid.carrier);
                recipe.toCarrier.push_back(glm::inverse(blueprint.nodes[solid.carrier].rest));
            }
        }
        if (recipe.carriers != std::vector{index}) {
            node.bones = recipe.carriers;
        }
        node.mesh =
            Mesh::Deferred([recipe = std::move(recipe)] { return Build(recipe); }, static_cast<int>(node.bones.size()));
    }
}

} // namespace engine
