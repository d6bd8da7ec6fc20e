/*
 * Turns linear volume into decibels, with a floor because zero has no finite logarithm.
 */
#include "core/Volume.h"

#include <algorithm>
#include <cmath>

namespace game {

float Decibels(float volume)
{
    constexpr float kSilence = 0.0001f;
    return 20 * std::log10(std::max(kSilence, volume));
}

} // namespace game
