#pragma once

#include "engine/scene/Math.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {

/// An upright box round some points; empty at first.
struct Bounds {
    static constexpr int kCorners = 8;

    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Include(Vec3 point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Include(const Bounds& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    Vec3 Corner(int index) const { return glm::mix(min, max, glm::bvec3(index & 1, index & 2, index & 4)); }

    Bounds Transformed(const Mat4& matrix) const
    {
        const Vec3 center = matrix * Vec4(Center(), 1);
        const glm::mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        const Vec3 half = spread * Size() / 2.0f;
        return {center - half, center + half};
    }
};

struct Vertex {
    /// In the space of its bone, or of the object when there are no bones.
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    /// Whether `uv` is a place on the model, which a material's tile size still has to divide.
    bool tiled = false;
    Color color = kWhite;
    /// Multiplies the colour, also one that a material puts in its place.
    float shade = 1;
    float glow = 0;
    /// Above the model's ground, and how far the wind moves each unit of that.
    float height = 0;
    float sway = 0;
    /// An index of Geometry::paints, or -1.
    int paint = -1;
    int bone = 0;
};

/// Triangles whose corners run clockwise when they are seen from outside.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// The palette names that its colours came from.
    std::vector<std::string> paints;
};

struct MaterialSettings;

/// The indices without the triangles that are clear, by their own colour or by the one that the material gives them.
std::vector<std::uint32_t> ShownIndices(const Geometry& geometry, const MaterialSettings& material);

} // namespace engine
