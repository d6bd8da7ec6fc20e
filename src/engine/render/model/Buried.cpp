#include "engine/render/model/Buried.h"

#include "engine/render/model/Facets.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// A triangle is buried when the air this far in front of it is. So the sides of two solids that touch are buried
/// too, and the back of a badge, but not two sides that lie in one plane and face the same way.
constexpr float kLift = 0.004f;
/// A smaller scrap of a triangle comes of rounding. Like `AreaNormal`, it is twice the area.
constexpr float kLeastScrap = 1e-7f;

struct Plane {
    Vec3 normal;
    float offset;

    float HeightOf(Vec3 point) const { return glm::dot(normal, point) - offset; }
};

/// What lies behind all the triangles of a solid: the whole of a convex one, and the core of any other.
struct Core {
    std::vector<Plane> planes;
    Bounds bounds;
    int bone = 0;
    float sway = 0;

    bool Holds(Vec3 point) const
    {
        return std::ranges::all_of(planes, [&](const Plane& plane) { return plane.HeightOf(point) <= 0; });
    }
    bool Misses(const Facet& facet) const
    {
        return std::ranges::any_of(planes, [&](const Plane& plane) {
            return std::ranges::all_of(facet, [&](Vec3 corner) { return plane.HeightOf(corner) >= 0; });
        });
    }
    bool MovesWithAndTouches(const Core& other) const
    {
        return bone == other.bone && sway == other.sway &&
               glm::all(glm::lessThanEqual(glm::max(bounds.min, other.bounds.min),
                                           glm::min(bounds.max, other.bounds.max) + kLift));
    }
};

Facet TriangleAt(const Geometry& geometry, std::size_t first)
{
    const auto corner = [&](std::size_t i) { return geometry.vertices[geometry.indices[first + i]].position; };
    return {corner(0), corner(1), corner(2)};
}

Core CoreOf(const Geometry& geometry, const SolidRun& solid)
{
    Core core;
    for (std::size_t i = solid.first; i < solid.first + solid.count; i += 3) {
        const Facet triangle = TriangleAt(geometry, i);
        if (const Vec3 area = AreaNormal(triangle); glm::length(area) > kLeastScrap) {
            const Vec3 normal = glm::normalize(area);
            core.planes.push_back({normal, glm::dot(normal, triangle.front())});
        }
        for (const Vec3& corner : triangle) {
            core.bounds.Include(corner);
        }
        const Vertex& vertex = geometry.vertices[geometry.indices[i]];
        core.bone = vertex.bone;
        core.sway = vertex.sway;
    }
    return core;
}

/// Leaves what lies behind the plane, and returns what lay before it.
Facet CutOff(Facet& facet, const Plane& plane)
{
    Facet before;
    Facet behind;
    for (std::size_t i = 0; i < facet.size(); ++i) {
        const Vec3 next = facet[(i + 1) % facet.size()];
        const float height = plane.HeightOf(facet[i]);
        const float nextHeight = plane.HeightOf(next);
        (height > 0 ? before : behind).push_back(facet[i]);
        if ((height > 0) != (nextHeight > 0)) {
            const Vec3 crossing = glm::mix(facet[i], next, height / (height - nextHeight));
            before.push_back(crossing);
            behind.push_back(crossing);
        }
    }
    facet = std::move(behind);
    return before;
}

/// Whatever sticks out of the first core must be covered by the later ones.
bool IsCovered(Facet facet, std::span<const Core* const> cores)
{
    if (glm::length(AreaNormal(facet)) < kLeastScrap) {
        return true;
    }
    const auto core = std::ranges::find_if(cores, [&](const Core* each) { return !each->Misses(facet); });
    return core != cores.end() && std::ranges::all_of((*core)->planes, [&](const Plane& plane) {
               return IsCovered(CutOff(facet, plane), {core + 1, cores.end()});
           });
}

bool IsBuried(Facet triangle, std::span<const Core* const> cores)
{
    const Vec3 lift = Normalized(AreaNormal(triangle)) * kLift;
    for (Vec3& corner : triangle) {
        corner += lift;
    }
    // Most triangles have a corner in the open, which is quicker to find out.
    const auto isHeld = [&](Vec3 corner) {
        return std::ranges::any_of(cores, [&](const Core* core) { return core->Holds(corner); });
    };
    return std::ranges::all_of(triangle, isHeld) && IsCovered(std::move(triangle), cores);
}

} // namespace

void DropBuriedTriangles(Geometry& geometry, std::span<const SolidRun> solids)
{
    std::vector<Core> cores;
    for (const SolidRun& solid : solids) {
        cores.push_back(CoreOf(geometry, solid));
    }
    std::vector<std::uint32_t> kept;
    for (std::size_t s = 0; s < solids.size(); ++s) {
        std::vector<const Core*> neighbours;
        for (std::size_t other = 0; other < solids.size(); ++other) {
            if (other != s && solids[other].hides && cores[other].MovesWithAndTouches(cores[s])) {
                neighbours.push_back(&cores[other]);
            }
        }
        for (std::size_t i = solids[s].first; i < solids[s].first + solids[s].count; i += 3) {
            if (!IsBuried(TriangleAt(geometry, i), neighbours)) {
                kept.insert(kept.end(), {geometry.indices[i], geometry.indices[i + 1], geometry.indices[i + 2]});
            }
        }
    }
    geometry.indices = std::move(kept);
}

} // namespace engine
