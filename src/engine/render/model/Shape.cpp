/*
 * Cuts the facets of each kind of shape. CutFacets is the way in: CutAlongY picks a function that
 * builds the shape along y, then the result is turned to its axis and, if it is to stand, set on
 * the ground. Most kinds describe themselves as a stack of rings with equally many points and
 * leave the rest to Skin, which also sorts out which side is outside; leaves, faces and planes
 * make their facets directly. Points that coincide are produced freely, as Skin drops what
 * collapses. Angles are in degrees throughout.
 */
#include "engine/render/model/Shape.h"

#include "engine/render/Geometry.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr float kHalfTurn = kFullTurn / 2;
constexpr float kQuarterTurn = kFullTurn / 4;

Vec2 OnCircle(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Fraction(int step, int steps)
{
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Twice the signed area of the triangle that a and b span with the origin; positive when b lies
// counter-clockwise from a.
float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

Ends EndsOf(const Shape& shape)
{
    return shape.open ? Ends::Open : Ends::Lidded;
}

/// A polygon that reaches 1 along both axes and turns a flat side to +z; `square` pushes its corners out.
std::vector<Vec2> CrossSection(int sides, float square = 0)
{
    constexpr float kSquarest = 0.8f;
    std::vector<Vec2> points;
    Vec2 reach{0};
    for (int i = 0; i < sides; ++i) {
        // The half step puts the middle of a side, not a corner, at a quarter turn. Four sides
        // have corners at 135, 225, 315 and 45 degrees.
        const Vec2 point = OnCircle(kQuarterTurn + kFullTurn * Fraction(2 * i + 1, 2 * sides));
        // An exponent below 1 lifts the smaller coordinate more than the larger. With eight sides
        // and a `square` of 1, the point (0.92, 0.38) becomes (0.98, 0.83). The sign is set apart
        // because a negative number has no such power.
        points.push_back(glm::sign(point) * glm::pow(glm::abs(point), Vec2(1 - kSquarest * square)));
        reach = glm::max(reach, glm::abs(points.back()));
    }
    for (Vec2& point : points) {
        // One divisor for both axes keeps the proportions: a square's corners move from 0.71 out
        // to 1, while a triangle reaches 1 in z but only 0.87 in x.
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
            // A radius of zero makes a ring whose points all coincide. Skin turns the quads beside
            // it into triangles, and its lid vanishes.
            rings.push_back(LevelRing(section, point.y, Vec2(point.x)));
        }
        // A loop already ends where it began, so lids would only add walls inside it.
        return Skin(rings, isLoop && !shape.open ? Ends::Joined : EndsOf(shape));
    }

    // A part of a turn is swept the other way: each ring is one copy of the profile.
    std::vector<Vec2> outline = profile;
    if (shape.open) {
        // Runs back along the profile without its two ends: a, b, c becomes a, b, c, b. The closed
        // outline then yields a strip for each side of the thin wall.
        outline.insert(outline.end(), profile.rbegin() + 1, profile.rend() - 1);
    } else if (!isLoop) {
        // Closes the outline along the axis, which makes the part a solid wedge. Its two cut faces
        // are the lids.
        outline.insert(outline.end(), {{0, profile.back().y}, {0, profile.front().y}});
    }
    for (int i = 0; i <= shape.sides; ++i) {
        // The part is centred on +z: an arc of 90 with two sides has its rings at 45, 90 and 135
        // degrees. One ring more than there are sides is needed, as the ends do not meet.
        const Vec2 heading = OnCircle(kQuarterTurn + shape.arc * (Fraction(i, shape.sides) - 0.5f));
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : outline) {
            ring.emplace_back(heading.x * point.x, point.y, heading.y * point.x);
        }
    }
    return Skin(rings, shape.open ? Ends::Joined : Ends::Lidded);
}

Facets CutBox(const Shape& shape)
{
    const Vec3 half = Vec3(shape.size[0], shape.size[1], shape.size[2]) / 2.0f;
    // No wider than half the smallest side, or opposite bevels would cross.
    const float bevel = std::min({shape.bevel, half.x, half.y, half.z});
    // At least as large as the bevel, so that an inset ring does not shrink past its own corners.
    const float corner = std::min({std::max(bevel, shape.round), half.x, half.z});
    const auto ring = [&](float y, float inset) {
        const Vec2 outer = Vec2(half.x, half.z) - inset;
        const Vec2 inner = Vec2(half.x, half.z) - corner;
        // Runs from 0 at the bottom to 1 at the top, and a box without height avoids dividing zero
        // by zero. The taper and the lean grow with it.
        const float up = half.y == 0 ? 0 : y / (2 * half.y) + 0.5f;
        // Eight points even when the corners are sharp, since Skin needs equal counts. Without
        // bevel and rounding they coincide in pairs and four sides remain.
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
    // With a size of 2 and a bevel of 0.1, the rings lie at -1, -0.9, 0.9 and 1, and the outer two
    // reach 0.9 instead of 1.
    return Skin({ring(-half.y, bevel), ring(bevel - half.y, 0), ring(half.y - bevel, 0), ring(half.y, bevel)},
                EndsOf(shape));
}

Facets CutCylinder(const Shape& shape)
{
    const float half = shape.size.back() / 2;
    const float bottom = shape.size[0];
    // The height comes last, so the number before it is the top radius: the second of three sizes,
    // or the only radius when there are two.
    const float top = shape.kind == Shape::Kind::Cone ? 0 : shape.size[shape.size.size() - 2];
    // Includes both radii, so none turns negative. A cone has a top radius of 0 and therefore no
    // bevel.
    const float bevel = std::min({shape.bevel, half, bottom, top});
    return Spin(shape, {{bottom - bevel, -half}, {bottom, bevel - half}, {top, half - bevel}, {top - bevel, half}});
}

Facets CutBall(const Shape& shape)
{
    const float lowest = shape.kind == Shape::Kind::Dome ? 0 : -kQuarterTurn;
    std::vector<Vec2> profile;
    for (int i = 0; i <= shape.segments; ++i) {
        // The cosine at the pole is not exactly zero, but near enough for the points there to be
        // merged.
        profile.push_back(OnCircle(Lerp(lowest, kQuarterTurn, Fraction(i, shape.segments))));
    }
    Facets facets = Spin(shape, profile);
    for (Facet& facet : facets) {
        for (Vec3& point : facet) {
            // Stretched only now, so each size is a radius and the merging above is done on a ball
            // of radius 1.
            point *= Vec3(shape.size[0], shape.size[1], shape.size[2]);
        }
    }
    return facets;
}

Facets CutTorus(const Shape& shape)
{
    std::vector<Vec2> profile;
    for (const Vec2& point : CrossSection(shape.segments)) {
        // Moves the tube's section out to the radius of the ring. With two sizes, back() is
        // size[1] and the tube is as high as it is wide.
        profile.push_back(Vec2(shape.size[0], 0) + point * Vec2(shape.size[1], shape.size.back()));
    }
    // Skin does not join the last ring to the first, so the first point is repeated.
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
    // The columns of a row in the order they are written, with the shift along z before the one
    // along x.
    enum Column { kHeight, kWidth, kDepth, kShiftZ, kShiftX, kColumns };

    const std::vector<Vec2> section = CrossSection(shape.sides, shape.square);
    std::vector<Ring> rings;
    for (std::vector<float> row : shape.rows) {
        // Missing numbers at the end of a row count as 0, which is why the row is a copy.
        row.resize(kColumns);
        // The section reaches 1 to either side, so widths are halved: the row 2, 4, 6 gives a ring
        // at height 2 from -2 to 2 in x and from -3 to 3 in z.
        rings.push_back(
            LevelRing(section, row[kHeight], Vec2(row[kWidth], row[kDepth]) / 2.0f, {row[kShiftX], row[kShiftZ]}));
    }
    return Skin(rings, EndsOf(shape));
}

// The path needs at least two points and there must be at least one radius.
Facets CutLimb(const Shape& shape)
{
    constexpr float kNearlyParallel = 0.9f;
    constexpr float kRoundedEnd = 0.5f;

    const Ring path = Path(shape);
    const std::vector<Vec2> section = CrossSection(shape.sides, shape.square);
    std::vector<Ring> rings;
    // Any start will do that is not nearly parallel to the limb; otherwise too little would be
    // left of it once the part along the limb is taken away.
    Vec3 across = std::abs(Normalized(path[1] - path[0]).x) > kNearlyParallel ? kForward : kRight;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool isLast = i + 1 == path.size();
        // The mean of the directions into and out of the point, so that a bend is shared evenly.
        // At either end one difference is zero, and Normalized has to leave it zero.
        const Vec3 along =
            Normalized(Normalized(path[i] - path[i == 0 ? 0 : i - 1]) + Normalized(path[isLast ? i : i + 1] - path[i]));
        // Carried over from the ring before and only straightened against the new direction.
        // Choosing it afresh for each ring could twist the skin.
        across = Normalized(across - along * glm::dot(across, along));
        const Vec3 third = glm::cross(across, along) * shape.flat;

        // The radii are spread evenly over the points, not over the length. With five points and
        // the radii 0.3, 0.2, 0.1, the second point is at 0.5 and gets 0.25. The last point is at
        // 2 exactly, where the std::min below keeps the index in range.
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
        if (i == 0 && shape.round > 0) {
            // A smaller ring beyond the end suggests a rounding, so the limb reaches past its path
            // by up to half a radius when `round` is 1. It must come before the first ring here,
            // and after the last one below.
            addRing(path[i] - along * radius * shape.round * kRoundedEnd, kRoundedEnd);
        }
        addRing(path[i], 1);
        if (isLast && shape.round > 0) {
            addRing(path[i] + along * radius * shape.round * kRoundedEnd, kRoundedEnd);
        }
    }
    return Skin(rings, EndsOf(shape));
}

// Moves each edge inward by the distance and returns as many points as it got, so that both
// outlines can be rings of one skin.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance)
{
    // Keeps a sharp corner from shooting far inward.
    constexpr float kLeastMitre = 0.4f;
    const std::size_t count = outline.size();
    float area = 0;
    for (std::size_t i = 0; i < count; ++i) {
        area += Cross(outline[i], outline[(i + 1) % count]);
    }
    // Left of the edge is inside when the outline runs counter-clockwise; the sign of the area
    // turns it round for the other direction.
    const auto inward = [&](Vec2 edge) { return Vec2(Normalized({-edge.y, edge.x, 0})) * glm::sign(area); };
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = inward(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = inward(outline[(i + 1) % count] - outline[i]);
        // The sum of the two normals points along the corner's bisector, and the divisor gives it
        // the right length. At a right angle the divisor is 1 and the point moves by the distance
        // along both axes; on a straight edge it is 2, which halves the doubled normal.
        inset.push_back(outline[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), kLeastMitre));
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
                EndsOf(shape));
}

// The rib starts at the origin and runs along z, sinking as it bends. Each step adds one piece to
// the left and one to the right of it.
Facets CutLeaf(const Shape& shape)
{
    // Below 1, it puts the widest part nearer the stalk.
    constexpr float kSkew = 0.75f;
    const float stride = shape.size[0] / static_cast<float>(shape.segments);
    const Vec2 fold = OnCircle(shape.fold);
    const auto halfWidth = [&](float along) {
        // Zero at both ends, so the leaf closes to a point. The widest place is where along to the
        // power 0.75 is 0.5, about 0.4 of the way.
        return shape.size[1] / 2 * OnCircle(kHalfTurn * std::pow(along, kSkew)).y;
    };
    Facets facets;
    Vec3 rib{0};
    std::array<Vec3, 2> edges{rib, rib};
    for (int i = 1; i <= shape.segments; ++i) {
        // Each step takes the angle at its middle: a bend of 90 in three segments goes down by 15,
        // 45 and 75 degrees. The steps are equally long, so bending does not change the length of
        // the rib.
        const Vec2 slope = OnCircle(-shape.bend * Fraction(2 * i - 1, 2 * shape.segments));
        const Vec3 next = rib + Vec3(0, slope.y, slope.x) * stride;
        // Square to the rib, so the halves fold up from it by the same angle wherever the leaf
        // bends.
        const Vec3 lift = Vec3(0, slope.x, -slope.y) * fold.y;
        for (const int side : {0, 1}) {
            const Vec3 edge =
                next + (kRight * (side ? fold.x : -fold.x) + lift) * halfWidth(Fraction(i, shape.segments));
            // The notch pulls the near corner towards the rib. At 0 the pieces join into a whole
            // blade, and at 1 each becomes a separate triangle, like a tooth.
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
    // AddLid gives one side only, so the pieces are collected apart and then added both ways.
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
            // This order of corners faces up, and there is no underside.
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
        // A profile whose last row equals its first exactly is a loop and gets no lids.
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

Facets CutFacets(const Shape& shape)
{
    Facets facets = CutAlongY(shape);
    Bounds bounds;
    for (Facet& facet : facets) {
        for (Vec3& point : facet) {
            // Laid on its side, a shape has its own z pointing up.
            point = shape.axis == Shape::Axis::X   ? Vec3(point.y, point.z, point.x)
                    : shape.axis == Shape::Axis::Z ? Vec3(point.x, point.z, point.y)
                                                   : point;
            // Measured after turning, because `standing` is about the final height.
            bounds.Include(point);
        }
    }
    // Swapping y and z mirrors the shape, which would leave its facets facing inward. The turn to
    // x moves all three axes round in a cycle and mirrors nothing.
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

Vec3 AxisVector(Shape::Axis axis)
{
    // Picks a column of the identity matrix, so the values of Axis have to be numbered in the
    // order x, y, z.
    return glm::mat3(1)[static_cast<int>(axis)];
}

Vec3 LengthOf(const Shape& shape)
{
    if (shape.kind == Shape::Kind::Limb) {
        const Ring path = Path(shape);
        // From the first point straight to the last, so unlike an axis vector it is usually not of
        // length 1, and a path that ends where it starts gives zero.
        return path.back() - path.front();
    }
    if (shape.kind == Shape::Kind::Leaf) {
        return kForward;
    }
    return shape.kind == Shape::Kind::Extrude ? kUp : AxisVector(shape.axis);
}

bool IsClosed(const Shape& shape)
{
    const bool sheet =
        shape.kind == Shape::Kind::Leaf || shape.kind == Shape::Kind::Face || shape.kind == Shape::Kind::Plane;
    // A part of a turn does not count as closed, even where Spin has given it lids.
    return !sheet && !shape.open && shape.arc >= kFullTurn;
}

} // namespace engine
