#pragma once

#include "engine/scene/Math.h"

#include <cstdint>

namespace engine {

/// A seedable source of random numbers that gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    void Seed(std::uint64_t seed) { state_ = seed; }
    /// Includes `a` and excludes `b`, whichever is larger; gives `a` when they are equal.
    int Int(int a, int b);
    /// Between the bounds, in either order, both included.
    float Float(float a, float b);
    Vec3 InUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The one source for the rules. It needs no World.
Random& RulesRandom();
/// The source for particles and other decoration, so that drawing never changes a game.
Random& DecorationRandom();

inline int RandomInt(int a, int b)
{
    return RulesRandom().Int(a, b);
}

inline float RandomFloat(float a, float b)
{
    return RulesRandom().Float(a, b);
}

/// A place in the list.
int RandomIndex(const auto& list)
{
    return RandomInt(0, static_cast<int>(list.size()));
}

/// An entry of the list. Throws if it is empty.
auto RandomItem(const auto& list)
{
    return list.at(RandomIndex(list));
}

} // namespace engine
