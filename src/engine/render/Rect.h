#pragma once

#include "engine/scene/Math.h"

#include <array>

namespace engine {

/// A distance in from each side of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }

    bool operator==(const Insets&) const = default;
};

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    /// The smallest one that holds the points.
    static Rect Enclosing(const std::array<Vec2, 4>& points)
    {
        Rect box{points.front(), points.front()};
        for (const Vec2& point : points) {
            box = {glm::min(box.min, point), glm::max(box.max, point)};
        }
        return box;
    }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    /// Anticlockwise from the bottom left.
    std::array<Vec2, 4> Corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};

} // namespace engine
