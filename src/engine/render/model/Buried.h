#pragma once

#include "engine/render/Geometry.h"

#include <span>

namespace engine {

/// The indices of a geometry that came from one solid.
struct SolidRun {
    std::size_t first = 0;
    std::size_t count = 0;
    /// Whether it has an inside, and shows under every material.
    bool hides = false;
};

/// Drops the triangles that nobody can see, because they lie inside other solids that move just as they do.
void DropBuriedTriangles(Geometry& geometry, std::span<const SolidRun> solids);

} // namespace engine
