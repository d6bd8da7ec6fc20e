#include "engine/render/model/Shape.h"

#include "engine/render/Geometry.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace engine {
namespace {

using Ring = std::vector<Vec3>;
using Facets = std::vector<Facet>;

constexpr float kFullTurn = 360;

Vec2 OnCircle(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Fraction(int step, int steps)
{
    return static_cast<float>(step) / static_cast<float>(steps);
}

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Adds the facet without its repeated corners, unless nothing is left of it.
void AddFacet(Facets& facets, Facet facet)
{
    const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5f; };
    facet.erase(std::unique(facet.begin(), facet.end(), same), facet.end());
    if (facet.size() > 1 && same(facet.front(), facet.back())) {
        facet.pop_back();
    }
    if (facet.size() >= 3) {
        facets.push_back(std::move(facet));
    }
}

void AddBothSides(Facets& facets, const Facet& facet)
{
    AddFacet(facets, facet);
    AddFacet(facets, {facet.rbegin(), facet.rend()});
}

/// Cuts a flat outline, which need not be convex, into triangles by clipping its ears.
void AddLid(Facets& facets, const Ring& ring)
{
    Facets whole;
    AddFacet(whole, ring);
    if (whole.empty()) {
        return;
    }
    Facet& rest = whole.front();
    const Vec3 normal = Normalized(AreaNormal(rest));
    const auto turn = [&](Vec3 a, Vec3 b, Vec3 c) { return glm::dot(glm::cross(b - a, c - a), normal); };
    const auto corner = [&](std::size_t i) -> Facet {
        return {rest[(i + rest.size() - 1) % rest.size()], rest[i], rest[(i + 1) % rest.size()]};
    };
    const auto bulges = [&](const Facet& ear) { return turn(ear[0], ear[1], ear[2]) >= 0; };
    const auto isEar = [&](const Facet& ear) {
        return bulges(ear) && std::ranges::none_of(rest, [&](Vec3 p) {
                   return std::ranges::find(ear, p) == ear.end() && turn(ear[0], ear[1], p) >= 0 &&
                          turn(ear[1], ear[2], p) >= 0 && turn(ear[2], ear[0], p) >= 0;
               });
    };
    const auto isConvex = [&] {
        std::size_t i = 0;
        return std::ranges::all_of(rest, [&](Vec3) { return bulges(corner(i++)); });
    };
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

/// Stretches a skin over rings of equally many points. An open skin has no lids and shows its inside too.
Facets Skin(const std::vector<Ring>& rings, bool open = false, bool lids = true)
{
    Facets facets;
    for (std::size_t r = 1; r < rings.size(); ++r) {
        for (std::size_t i = 0; i < rings[r].size(); ++i) {
            const std::size_t next = (i + 1) % rings[r].size();
            (open ? AddBothSides : [](Facets& to, const Facet& facet) { AddFacet(to, facet); })(
                facets, {rings[r - 1][i], rings[r - 1][next], rings[r][next], rings[r][i]});
        }
    }
    if (!open && lids) {
        AddLid(facets, {rings.front().rbegin(), rings.front().rend()});
        AddLid(facets, rings.back());
    }
    const float volume = std::accumulate(facets.begin(), facets.end(), 0.0f, [](float sum, const Facet& facet) {
        return sum + glm::dot(facet.front(), AreaNormal(facet));
    });
    if (volume < 0) {
        TurnInsideOut(facets);
    }
    return facets;
}

/// A polygon that reaches 1 along both axes and turns a flat side to +z; `square` pushes its corners out.
std::vector<Vec2> CrossSection(int sides, float square = 0)
{
    std::vector<Vec2> points;
    Vec2 reach{0};
    for (int i = 0; i < sides; ++i) {
        const Vec2 point = OnCircle(90 + kFullTurn * Fraction(2 * i + 1, 2 * sides));
        points.push_back(glm::sign(point) * glm::pow(glm::abs(point), Vec2(1 - 0.8f * square)));
        reach = glm::max(reach, glm::abs(points.back()));
    }
    for (Vec2& point : points) {
        point /= std::max(reach.x, reach.y);
    }
    return points;
}

Ring LevelRing(const std::vector<Vec2>& section, float y, Vec2 scale, Vec2 offset = {})
{
    Ring ring;
    for (const Vec2& point : section) {
        ring.emplace_back(point.x * scale.x + offset.x, y, point.y * scale.y + offset.y);
    }
    return ring;
}

/// Spins a profile of (radius, height) points about y.
Facets Spin(const Shape& shape, const std::vector<Vec2>& profile, bool isLoop = false)
{
    std::vector<Ring> rings;
    if (shape.arc >= kFullTurn) {
        const std::vector<Vec2> section = CrossSection(shape.sides, shape.square);
        for (const Vec2& point : profile) {
            rings.push_back(LevelRing(section, point.y, Vec2(point.x)));
        }
        return Skin(rings, shape.open, !isLoop);
    }

    // A part of a turn is swept the other way: each ring is one copy of the profile.
    std::vector<Vec2> outline = profile;
    if (shape.open) {
        outline.insert(outline.end(), profile.rbegin() + 1, profile.rend() - 1);
    } else if (!isLoop) {
        outline.insert(outline.end(), {{0, profile.back().y}, {0, profile.front().y}});
    }
    for (int i = 0; i <= shape.sides; ++i) {
        const Vec2 heading = OnCircle(90 + shape.arc * (Fraction(i, shape.sides) - 0.5f));
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : outline) {
            ring.emplace_back(heading.x * point.x, point.y, heading.y * point.x);
        }
    }
    return Skin(rings, false, !shape.open);
}

Facets CutBox(const Shape& shape)
{
    const Vec3 half = Vec3(shape.size[0], shape.size[1], shape.size[2]) / 2.0f;
    const float bevel = std::min({shape.bevel, half.x, half.y, half.z});
    const float corner = std::min({std::max(bevel, shape.round), half.x, half.z});
    const auto ring = [&](float y, float inset) {
        const Vec2 outer = Vec2(half.x, half.z) - inset;
        const Vec2 inner = Vec2(half.x, half.z) - corner;
        const float up = half.y == 0 ? 0 : y / (2 * half.y) + 0.5f;
        return LevelRing({{outer.x, inner.y},
                          {inner.x, outer.y},
                          {-inner.x, outer.y},
                          {-outer.x, inner.y},
                          {-outer.x, -inner.y},
                          {-inner.x, -outer.y},
                          {inner.x, -outer.y},
                          {outer.x, -inner.y}},
                         y, glm::mix(Vec2(1), shape.taper, up), shape.lean * up);
    };
    return Skin({ring(-half.y, bevel), ring(bevel - half.y, 0), ring(half.y - bevel, 0), ring(half.y, bevel)},
                shape.open);
}

Facets CutCylinder(const Shape& shape)
{
    const float half = shape.size.back() / 2;
    const float bottom = shape.size[0];
    const float top = shape.kind == Shape::Kind::Cone ? 0 : shape.size[shape.size.size() - 2];
    const float bevel = std::min({shape.bevel, half, bottom, top});
    return Spin(shape, {{bottom - bevel, -half}, {bottom, bevel - half}, {top, half - bevel}, {top - bevel, half}});
}

Facets CutBall(const Shape& shape)
{
    const float lowest = shape.kind == Shape::Kind::Dome ? 0 : -90;
    std::vector<Vec2> profile;
    for (int i = 0; i <= shape.segments; ++i) {
        profile.push_back(OnCircle(Lerp(lowest, 90, Fraction(i, shape.segments))));
    }
    Facets facets = Spin(shape, profile);
    for (Facet& facet : facets) {
        for (Vec3& point : facet) {
            point *= Vec3(shape.size[0], shape.size[1], shape.size[2]);
        }
    }
    return facets;
}

Facets CutTorus(const Shape& shape)
{
    std::vector<Vec2> profile;
    for (const Vec2& point : CrossSection(shape.segments)) {
        profile.push_back(Vec2(shape.size[0], 0) + point * Vec2(shape.size[1], shape.size.back()));
    }
    profile.push_back(profile.front());
    return Spin(shape, profile, true);
}

std::vector<Vec2> Outline(const Shape& shape)
{
    std::vector<Vec2> points;
    for (const std::vector<float>& row : shape.rows) {
        points.emplace_back(row[0], row[1]);
    }
    return points;
}

Ring Path(const Shape& shape)
{
    Ring points;
    for (const std::vector<float>& row : shape.rows) {
        points.emplace_back(row[0], row[1], row[2]);
    }
    return points;
}

Facets CutLoft(const Shape& shape)
{
    const std::vector<Vec2> section = CrossSection(shape.sides, shape.square);
    std::vector<Ring> rings;
    for (std::vector<float> row : shape.rows) {
        row.resize(5);
        rings.push_back(LevelRing(section, row[0], Vec2(row[1], row[2]) / 2.0f, {row[4], row[3]}));
    }
    return Skin(rings, shape.open);
}

Facets CutLimb(const Shape& shape)
{
    const Ring path = Path(shape);
    const std::vector<Vec2> section = CrossSection(shape.sides, shape.square);
    std::vector<Ring> rings;
    Vec3 across = std::abs(Normalized(path[1] - path[0]).x) > 0.9f ? kForward : kRight;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool isLast = i + 1 == path.size();
        const Vec3 along =
            Normalized(Normalized(path[i] - path[i == 0 ? 0 : i - 1]) + Normalized(path[isLast ? i : i + 1] - path[i]));
        across = Normalized(across - along * glm::dot(across, along));
        const Vec3 third = glm::cross(across, along) * shape.flat;

        const float at = Fraction(static_cast<int>(i * (shape.radii.size() - 1)), static_cast<int>(path.size() - 1));
        const auto before = static_cast<std::size_t>(at);
        const float radius =
            Lerp(shape.radii[before], shape.radii[std::min(before + 1, shape.radii.size() - 1)], glm::fract(at));
        const auto addRing = [&](Vec3 center, float scale) {
            Ring& ring = rings.emplace_back();
            for (const Vec2& point : section) {
                ring.push_back(center + (across * point.x + third * point.y) * radius * scale);
            }
        };
        constexpr float kRoundedEnd = 0.5f;
        if (i == 0 && shape.round > 0) {
            addRing(path[i] - along * radius * shape.round * kRoundedEnd, kRoundedEnd);
        }
        addRing(path[i], 1);
        if (isLast && shape.round > 0) {
            addRing(path[i] + along * radius * shape.round * kRoundedEnd, kRoundedEnd);
        }
    }
    return Skin(rings, shape.open);
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance)
{
    const std::size_t count = outline.size();
    float area = 0;
    for (std::size_t i = 0; i < count; ++i) {
        area += Cross(outline[i], outline[(i + 1) % count]);
    }
    const auto inward = [&](Vec2 edge) { return Vec2(Normalized({-edge.y, edge.x, 0})) * glm::sign(area); };
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = inward(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = inward(outline[(i + 1) % count] - outline[i]);
        inset.push_back(outline[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), 0.4f));
    }
    return inset;
}

/// Like every other shape it is cut along y, with the outline's y lying along z.
Facets CutExtrusion(const Shape& shape)
{
    const std::vector<Vec2> outline = Outline(shape);
    const float half = shape.depth / 2;
    const float bevel = std::min(shape.bevel, half);
    const std::vector<Vec2> face = Inset(outline, bevel);
    return Skin({LevelRing(face, -half, Vec2(1)), LevelRing(outline, bevel - half, Vec2(1)),
                 LevelRing(outline, half - bevel, Vec2(1)), LevelRing(face, half, Vec2(1))},
                shape.open);
}

Facets CutLeaf(const Shape& shape)
{
    const float stride = shape.size[0] / static_cast<float>(shape.segments);
    const Vec2 fold = OnCircle(shape.fold);
    const auto halfWidth = [&](float along) { return shape.size[1] / 2 * OnCircle(180 * std::pow(along, 0.75f)).y; };
    Facets facets;
    Vec3 rib{0};
    std::array<Vec3, 2> edges{rib, rib};
    for (int i = 1; i <= shape.segments; ++i) {
        const Vec2 slope = OnCircle(-shape.bend * Fraction(2 * i - 1, 2 * shape.segments));
        const Vec3 next = rib + Vec3(0, slope.y, slope.x) * stride;
        const Vec3 lift = Vec3(0, slope.x, -slope.y) * fold.y;
        for (const int side : {0, 1}) {
            const Vec3 edge =
                next + (kRight * (side ? fold.x : -fold.x) + lift) * halfWidth(Fraction(i, shape.segments));
            AddBothSides(facets, {rib, next, edge, glm::mix(edges.at(side), rib, shape.notch)});
            edges.at(side) = edge;
        }
        rib = next;
    }
    return facets;
}

Facets CutFace(const Shape& shape)
{
    Facets pieces;
    AddLid(pieces, Path(shape));
    Facets facets;
    for (const Facet& piece : pieces) {
        AddBothSides(facets, piece);
    }
    return facets;
}

Facets CutPlane(const Shape& shape)
{
    const auto at = [&](int x, int z) {
        return Vec3((Fraction(x, shape.segments) - 0.5f) * shape.size[0], 0,
                    (Fraction(z, shape.segments) - 0.5f) * shape.size[1]);
    };
    Facets facets;
    for (int z = 0; z < shape.segments; ++z) {
        for (int x = 0; x < shape.segments; ++x) {
            facets.push_back({at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)});
        }
    }
    return facets;
}

Facets CutAlongY(const Shape& shape)
{
    switch (shape.kind) {
    case Shape::Kind::Box:
        return CutBox(shape);
    case Shape::Kind::Cylinder:
    case Shape::Kind::Cone:
        return CutCylinder(shape);
    case Shape::Kind::Ball:
    case Shape::Kind::Dome:
        return CutBall(shape);
    case Shape::Kind::Torus:
        return CutTorus(shape);
    case Shape::Kind::Lathe:
        return Spin(shape, Outline(shape), shape.rows.front() == shape.rows.back());
    case Shape::Kind::Loft:
        return CutLoft(shape);
    case Shape::Kind::Limb:
        return CutLimb(shape);
    case Shape::Kind::Extrude:
        return CutExtrusion(shape);
    case Shape::Kind::Leaf:
        return CutLeaf(shape);
    case Shape::Kind::Face:
        return CutFace(shape);
    case Shape::Kind::Plane:
        break;
    }
    return CutPlane(shape);
}

} // namespace

Vec3 AreaNormal(const Facet& facet)
{
    Vec3 normal{0};
    for (std::size_t i = 2; i < facet.size(); ++i) {
        normal += glm::cross(facet[i - 1] - facet[0], facet[i] - facet[0]);
    }
    return normal;
}

std::vector<Facet> CutFacets(const Shape& shape)
{
    Facets facets = CutAlongY(shape);
    Bounds bounds;
    for (Facet& facet : facets) {
        for (Vec3& point : facet) {
            // Laid on its side, a shape has its own z pointing up.
            point = shape.axis == Shape::Axis::X   ? Vec3(point.y, point.z, point.x)
                    : shape.axis == Shape::Axis::Z ? Vec3(point.x, point.z, point.y)
                                                   : point;
            bounds.Include(point);
        }
    }
    if (shape.axis == Shape::Axis::Z) {
        TurnInsideOut(facets);
    }
    if (shape.standing) {
        for (Facet& facet : facets) {
            for (Vec3& point : facet) {
                point.y -= bounds.min.y;
            }
        }
    }
    return facets;
}

} // namespace engine
