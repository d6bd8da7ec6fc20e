#pragma once

#include "engine/render/model/Facets.h"

#include <vector>

namespace engine {

/// One solid of a model, in its own space. docs/models.md says what the numbers mean for each kind.
struct Shape {
    enum class Kind { Box, Cylinder, Cone, Ball, Dome, Torus, Lathe, Loft, Limb, Extrude, Leaf, Face, Plane };
    enum class Axis { X, Y, Z };

    Kind kind = Kind::Box;
    std::vector<float> size;
    /// The points of an outline or a path, or the cross-sections of a loft.
    std::vector<std::vector<float>> rows;
    std::vector<float> radii;

    Axis axis = Axis::Y;
    int sides = 8;
    int segments = 4;
    float bevel = 0;
    float round = 0;
    Vec2 taper{1};
    Vec2 lean{0};
    float depth = 0.1f;
    float flat = 1;
    float square = 0;
    float arc = kFullTurn;
    float bend = 0;
    float fold = 0;
    float notch = 0;
    /// Leaves the ends without lids.
    bool open = false;
    /// Puts its lowest point, and not its middle, at the origin.
    bool standing = false;
};

Facets CutFacets(const Shape& shape);
Vec3 AxisVector(Shape::Axis axis);
/// The direction from its foot to its tip.
Vec3 LengthOf(const Shape& shape);
/// Whether its facets enclose a space: it is no sheet, has its lids and goes all the way round.
bool IsClosed(const Shape& shape);

} // namespace engine
