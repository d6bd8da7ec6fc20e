#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

// Space is left-handed: x right, y up, z into the screen. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr float kFullTurn = 360;

/// An sRGB colour with straight alpha. Channels run from 0 to 1, but larger values are kept.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255)
    {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255,
                static_cast<float>(alpha) / 255};
    }
    static constexpr Color FromHex(int rgb) { return FromBytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The rotation about z, then x, then y.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// The inverse of Euler(), each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z onto `forward`. A zero vector gives no rotation; one along `up` gives the shortest turn.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Interpolates along the shorter arc. `t` is clamped, and the rotations need not be of unit length.
Quat Slerp(Quat from, Quat to, float t);
float AngleBetween(Quat a, Quat b);

/// How long the matrix makes each of the three axes.
Vec3 AxisLengths(const Mat4& matrix);
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// Steps toward `to` and never past it.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
float MoveTowards(float from, float to, float maxDistance);
/// These two do not clamp `t`.
float Lerp(float from, float to, float t);
Color Lerp(Color from, Color to, float t);

/// Halves go to the even neighbour.
float Round(float value);
/// The conversions to int saturate, and give 0 for what is not a number.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);

} // namespace engine
