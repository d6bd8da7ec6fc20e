/*
 * Tosses a coin: true when the random integer drawn is 1.
 */
#pragma once

#include "engine/platform/Random.h"

namespace game {

inline bool Coin()
{
    return engine::RandomInt(0, 2) == 1;
}

} // namespace game
