/*
 * Makes meshes whose triangles are built on demand and may be dropped and built again. A deferred
 * piece holds its build function and a weak pointer to the last result, while a shared queue keeps
 * recent results alive up to a limit on vertices. Planes are made the same way, so an unused one
 * costs no triangles.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Geometry.h"

#include <deque>
#include <numeric>

namespace engine {
namespace {

/// Haze and lamps are worked out at the corners of triangles, so even a plane needs a good many.
constexpr std::uint32_t kPlaneCells = 24;

Geometry BuildPlane(const Rect& uvs)
{
    // 24 cells need 25 points a side, which makes 625 vertices and 3456 indices.
    constexpr std::uint32_t kRow = kPlaneCells + 1;
    Geometry plane;
    for (std::uint32_t y = 0; y < kRow; ++y) {
        for (std::uint32_t x = 0; x < kRow; ++x) {
            const Vec2 at = Vec2(x, y) / static_cast<float>(kPlaneCells);
            plane.vertices.push_back({.position = {at - 0.5f, 0}, .normal = -kForward, .uv = uvs.At(at)});
            if (x < kPlaneCells && y < kPlaneCells) {
                const std::uint32_t i = y * kRow + x;
                // For the first cell this gives 0, 25, 26 and 0, 26, 1, both clockwise when seen
                // from -z. The last row and column start no cell.
                plane.indices.insert(plane.indices.end(), {i, i + kRow, i + kRow + 1, i, i + kRow + 1, i + 1});
            }
        }
    }
    return plane;
}

/// What is drawn has its own copy on the device. The triangles are only wanted again for another paint or merger.
std::shared_ptr<const Geometry> KeepForAWhile(Geometry geometry)
{
    constexpr std::size_t kMostVertices = 60'000;
    static std::deque<std::shared_ptr<const Geometry>> kept;
    static std::size_t vertices = 0;

    vertices += geometry.vertices.size();
    // The newcomer is already counted here. With 50,000 kept and 20,000 new, the oldest go until
    // the sum is at most 60,000. A geometry above the limit by itself empties the queue but is
    // still kept.
    while (vertices > kMostVertices && !kept.empty()) {
        vertices -= kept.front()->vertices.size();
        kept.pop_front();
    }
    geometry.vertices.shrink_to_fit();
    return kept.emplace_back(std::make_shared<const Geometry>(std::move(geometry)));
}

} // namespace

Mesh::Mesh(std::vector<Piece> pieces) : pieces_(std::make_shared<std::vector<Piece>>(std::move(pieces))) {}

Mesh Mesh::Deferred(std::function<Geometry()> build, int boneCount)
{
    struct Lazy {
        std::function<Geometry()> build;
        // Weak, so that leaving the queue really frees the triangles once no caller holds them.
        std::weak_ptr<const Geometry> built;
    };
    Piece piece;
    // Copies of the function share one Lazy, so a piece copied into a combined mesh reuses the
    // same result instead of building its own.
    piece.geometry = [lazy = std::make_shared<Lazy>(Lazy{std::move(build)})] {
        std::shared_ptr<const Geometry> geometry = lazy->built.lock();
        if (!geometry) {
            geometry = KeepForAWhile(lazy->build());
            lazy->built = geometry;
        }
        return geometry;
    };
    piece.bones.resize(boneCount);
    // Bone i of the geometry is bone i of the renderer. With a count of 0 the list stays empty,
    // which marks a still piece.
    std::iota(piece.bones.begin(), piece.bones.end(), 0);
    return Mesh({std::move(piece)});
}

Mesh Mesh::Plane(const Rect& uvs)
{
    return Deferred([uvs] { return BuildPlane(uvs); });
}

const std::vector<Mesh::Piece>& Mesh::Pieces() const
{
    static const std::vector<Piece> none;
    return pieces_ ? *pieces_ : none;
}

} // namespace engine
