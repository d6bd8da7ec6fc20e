/*
 * Builds surfaces out of flat facets, using the order of the corners to tell which side is
 * outside. Skin joins neighbouring rings with quads, closes the ends through AddLid if asked, and
 * finally turns the whole surface round if its volume comes out negative. Nearly all facets pass
 * through AddFacet, so callers may hand over rings with coinciding points and rely on the
 * collapsed pieces being dropped. The ears that AddLid clips are the exception and go in directly.
 */
#include "engine/render/model/Facets.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace engine {
namespace {

/// Adds the facet without its repeated corners, unless nothing is left of it.
void AddFacet(Facets& facets, Facet facet)
{
    constexpr float kSamePlace = 1e-5f;
    const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < kSamePlace; };
    // Only neighbours are compared, and the last corner is checked against the first below. A quad
    // with two corners at the tip of a cone becomes a triangle, and one between two equal rings
    // disappears.
    facet.erase(std::unique(facet.begin(), facet.end(), same), facet.end());
    if (facet.size() > 1 && same(facet.front(), facet.back())) {
        facet.pop_back();
    }
    if (facet.size() >= 3) {
        facets.push_back(std::move(facet));
    }
}

} // namespace

void AddBothSides(Facets& facets, const Facet& facet)
{
    AddFacet(facets, facet);
    AddFacet(facets, {facet.rbegin(), facet.rend()});
}

void AddLid(Facets& facets, const Ring& ring)
{
    Facets whole;
    AddFacet(whole, ring);
    if (whole.empty()) {
        return;
    }
    Facet& rest = whole.front();
    // Taken once from the entire outline, before anything is cut, so that "bulging" keeps its
    // meaning while `rest` shrinks. The lambdas below see `rest` by reference.
    const Vec3 normal = Normalized(AreaNormal(rest));
    const auto turn = [&](Vec3 a, Vec3 b, Vec3 c) { return glm::dot(glm::cross(b - a, c - a), normal); };
    const auto corner = [&](std::size_t i) -> Facet {
        return {rest[(i + rest.size() - 1) % rest.size()], rest[i], rest[(i + 1) % rest.size()]};
    };
    const auto bulges = [&](const Facet& ear) { return turn(ear[0], ear[1], ear[2]) >= 0; };
    const auto isEar = [&](const Facet& ear) {
        // An ear bulges and has no other corner of the outline inside it or on its border. Points
        // equal to one of its own corners are passed over.
        return bulges(ear) && std::ranges::none_of(rest, [&](Vec3 p) {
                   return std::ranges::find(ear, p) == ear.end() && turn(ear[0], ear[1], p) >= 0 &&
                          turn(ear[1], ear[2], p) >= 0 && turn(ear[2], ear[0], p) >= 0;
               });
    };
    const auto isConvex = [&] {
        std::size_t i = 0;
        return std::ranges::all_of(rest, [&](Vec3) { return bulges(corner(i++)); });
    };
    // In the L (0,0) (2,0) (2,1) (1,1) (1,2) (0,2) the first corner is no ear, as (1,1) lies on
    // its cut. The second is clipped, then the corner that was third, and a convex quad is left
    // for AddFacet. The search restarts after each cut, and a full pass without an ear ends it.
    for (std::size_t i = 0; i < rest.size() && !isConvex();) {
        if (isEar(corner(i))) {
            facets.push_back(corner(i));
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(std::exchange(i, 0)));
        } else {
            ++i;
        }
    }
    AddFacet(facets, rest);
}

void TurnInsideOut(Facets& facets)
{
    for (Facet& facet : facets) {
        std::ranges::reverse(facet);
    }
}

// There must be at least one ring when lids are wanted. Rings are not joined from last to first,
// so a Joined skin needs a last ring that repeats the first, or rings that are closed outlines
// themselves.
Facets Skin(const std::vector<Ring>& rings, Ends ends)
{
    Facets facets;
    for (std::size_t r = 1; r < rings.size(); ++r) {
        for (std::size_t i = 0; i < rings[r].size(); ++i) {
            const std::size_t next = (i + 1) % rings[r].size();
            const Facet facet{rings[r - 1][i], rings[r - 1][next], rings[r][next], rings[r][i]};
            if (ends == Ends::Open) {
                AddBothSides(facets, facet);
            } else {
                AddFacet(facets, facet);
            }
        }
    }
    if (ends == Ends::Lidded) {
        // The first ring is reversed because its lid has to face away from the last one.
        AddLid(facets, {rings.front().rbegin(), rings.front().rend()});
        AddLid(facets, rings.back());
    }
    // For a closed surface this is six times the signed volume, so rings and their points may be
    // given in either direction. An open skin has both sides of each facet, and reversing them all
    // still leaves both.
    const float volume = std::accumulate(facets.begin(), facets.end(), 0.0f, [](float sum, const Facet& facet) {
        return sum + glm::dot(facet.front(), AreaNormal(facet));
    });
    if (volume < 0) {
        TurnInsideOut(facets);
    }
    return facets;
}

Vec3 AreaNormal(const Facet& facet)
{
    Vec3 normal{0};
    for (std::size_t i = 2; i < facet.size(); ++i) {
        // A fan around the first corner. Where the outline is concave the surplus triangles count
        // negative, so the sum is still right. A unit square gives a length of 2.
        normal += glm::cross(facet[i - 1] - facet[0], facet[i] - facet[0]);
    }
    return normal;
}

} // namespace engine
