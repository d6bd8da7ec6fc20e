/*
 * Draws come from one 64-bit state that each call of Next moves on, so the same seed and order of
 * calls repeat the same results.
 */
#include "engine/platform/Random.h"

#include <cstdlib>

namespace engine {

int Random::Int(int a, int b)
{
    // Taken in 64 bits, since the difference of two ints can overflow an int.
    const std::int64_t span = std::int64_t{b} - a;
    if (span == 0) {
        return a;
    }
    // Int(5, 2) has a span of -3, so steps is 0 to 2 and the result 5, 4 or 3.
    const auto steps = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? a + steps : a - steps);
}

float Random::Float(float a, float b)
{
    // A float holds each whole number up to 24 bits exactly, so the quotient reaches both 0 and 1.
    constexpr std::uint64_t kSteps = (1U << 24) - 1;
    return Lerp(a, b, static_cast<float>(Next() & kSteps) / kSteps);
}

Vec3 Random::InUnitSphere()
{
    while (true) {
        if (const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)}; glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

/// SplitMix64.
std::uint64_t Random::Next()
{
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

Random& RulesRandom()
{
    static Random random;
    return random;
}

Random& DecorationRandom()
{
    static Random random;
    return random;
}

} // namespace engine
