#pragma once

#include "engine/scene/Math.h"

#include <vector>

// The surface of a solid, and the ways to make one from outlines.
namespace engine {

/// A flat, convex polygon whose corners run clockwise when it is seen from outside.
using Facet = std::vector<Vec3>;
using Facets = std::vector<Facet>;
/// A closed outline.
using Ring = std::vector<Vec3>;

/// Points outward, and is twice as long as the facet's area.
Vec3 AreaNormal(const Facet& facet);

void AddBothSides(Facets& facets, const Facet& facet);
/// Cuts a flat outline, which need not be convex, into triangles by clipping its ears.
void AddLid(Facets& facets, const Ring& ring);
void TurnInsideOut(Facets& facets);

enum class Ends {
    Lidded,
    /// Without lids, so the inside shows too.
    Open,
    /// The skin closes by itself, as that of a tyre does.
    Joined
};

/// Stretches a skin over rings of equally many points.
Facets Skin(const std::vector<Ring>& rings, Ends ends);

} // namespace engine
