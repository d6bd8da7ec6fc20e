#pragma once

#include <algorithm>

namespace game {

/// A number from a save, cut to where counting on from it cannot overflow.
constexpr int SafeCount(int stored)
{
    constexpr int kLargest = 1'000'000'000;
    return std::clamp(stored, -kLargest, kLargest);
}

/// The same for a level, a stat or a mission, which the rules add up and multiply.
template <class Number>
constexpr Number SafeLevel(Number stored)
{
    constexpr Number kLargest = 10'000;
    return std::clamp(stored, -kLargest, kLargest);
}

/// The experience of a rank grows with its cube: this one is beyond the largest count, and still fits an int.
constexpr int SafeRank(int stored)
{
    constexpr int kHighest = 400;
    return std::clamp(stored, 0, kHighest);
}

} // namespace game
