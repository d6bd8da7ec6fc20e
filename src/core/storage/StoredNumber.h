#pragma once

#include <algorithm>

namespace game {

/// A number from a save, cut to where counting on from it cannot overflow.
constexpr int SafeCount(int stored)
{
    constexpr int kLargest = 1'000'000'000;
    return std::clamp(stored, -kLargest, kLargest);
}

/// The same for a level, a rank or a mission, which the rules multiply.
constexpr int SafeLevel(int stored)
{
    constexpr int kLargest = 10'000;
    return std::clamp(stored, -kLargest, kLargest);
}

} // namespace game
