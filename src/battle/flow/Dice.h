#pragma once

#include "engine/platform/Random.h"

namespace game {

inline bool Coin()
{
    return engine::RandomInt(0, 2) == 1;
}

/// True that many times in a hundred.
inline bool Chance(int percent)
{
    return engine::RandomInt(0, 100) < percent;
}

/// From 1 to 100.
inline int Percentile()
{
    return engine::RandomInt(1, 101);
}

} // namespace game
