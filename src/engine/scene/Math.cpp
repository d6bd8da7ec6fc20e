/*
 * Builds the engine's rotation, vector, interpolation and rounding helpers on glm and the standard
 * library. Angles come in and go out in degrees and are converted to radians for the calls that
 * need them. Directions go through Normalized, whose zero result marks a vector too short to use,
 * and the int conversions all end in TruncateToInt.
 */
#include "engine/scene/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

float Wrapped(float degrees)
{
    constexpr float kRoundingSlack = 1e-4f;
    // -90 becomes 270, but a tiny negative left by rounding, such as -0.00005, becomes 0 instead
    // of jumping to the far end of the range.
    return degrees < -kRoundingSlack ? degrees + kFullTurn : std::max(degrees, 0.0f);
}

} // namespace

Quat Euler(Vec3 degrees)
{
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Quat Euler(float x, float y, float z)
{
    return Euler(Vec3(x, y, z));
}

Vec3 EulerAngles(Quat rotation)
{
    constexpr float kStraightUpOrDown = 10 * kTiny;
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The third column is where the rotation takes +z, and this is its horizontal length.
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    const bool vertical = cosPitch < kStraightUpOrDown;
    const float pitch = std::atan2(-m[2].y, cosPitch);
    // Looking straight up or down, yaw and roll turn about the same line, so roll is set to 0 and
    // yaw takes the whole turn.
    const float yaw = vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float roll = vertical ? 0 : std::atan2(m[0].y, m[1].y);
    return {Wrapped(glm::degrees(pitch)), Wrapped(glm::degrees(yaw)), Wrapped(glm::degrees(roll))};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return kNoRotation;
    }
    const Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        return glm::normalize(Quat(kForward, z));
    }
    // The second column is computed afresh, as `up` need not be at right angles to `forward`.
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(glm::normalize(from), glm::normalize(to), std::clamp(t, 0.0f, 1.0f)));
}

float AngleBetween(Quat a, Quat b)
{
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // push the product above 1, where acos has no result.
    const float cosHalf = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2 * std::acos(cosHalf));
}

Vec3 AxisLengths(const Mat4& matrix)
{
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance)
{
    const float distance = glm::distance(from, to);
    // The test for 0 prevents a division by zero when maxDistance is negative.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

float MoveTowards(float from, float to, float maxDistance)
{
    return std::abs(to - from) <= maxDistance ? to : from + std::copysign(maxDistance, to - from);
}

float Lerp(float from, float to, float t)
{
    return std::lerp(from, to, t);
}

Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float Round(float value)
{
    // Follows the current rounding mode, by default to nearest even: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

int RoundToInt(float value)
{
    return TruncateToInt(Round(value));
}

int FloorToInt(float value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value)
{
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(float value)
{
    using Limits = std::numeric_limits<int>;
    // Clamps as double because the largest int has no exact float; as a float it would round up to
    // a value outside the range of int.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace engine
