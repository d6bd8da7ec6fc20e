/*
 * Filters a geometry's indices by the alpha that each corner has once the material's colours
 * replace the palette's.
 */
#include "engine/render/Geometry.h"

#include "engine/render/Material.h"

#include <algorithm>
#include <iterator>

namespace engine {

std::vector<std::uint32_t> ShownIndices(const Geometry& geometry, const MaterialSettings& material)
{
    // Entry 0 is for the vertices without a palette name.
    std::vector<const Color*> repaints{nullptr};
    for (const std::string& paint : geometry.paints) {
        const auto found = material.colors.find(paint);
        repaints.push_back(found == material.colors.end() ? nullptr : &found->second);
    }
    std::vector<std::uint32_t> shown;
    shown.reserve(geometry.indices.size());
    // Corners are tested one by one, so the three of a triangle must agree for whole triangles to
    // remain.
    std::ranges::copy_if(geometry.indices, std::back_inserter(shown), [&](std::uint32_t index) {
        const Vertex& vertex = geometry.vertices[index];
        // A paint of -1 reads entry 0, which is null, so the vertex's own colour decides; paint 0
        // reads entry 1.
        const Color* repaint = repaints[vertex.paint + 1];
        return (repaint ? *repaint : vertex.color).a > 0;
    });
    return shown;
}

} // namespace engine
