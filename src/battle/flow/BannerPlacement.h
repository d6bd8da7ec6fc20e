#pragma once

#include <span>

namespace game {

/// A stretch of the canvas's height, in its units, from `low` up to `high`.
struct Band {
    float low = 0;
    float high = 0;
};

/// The height at which a banner `tall` units high is centred: the nearest to `wanted` within `room` at which it covers
/// none of `taken`, or, when no such height is left, the one at which it covers the least of them.
float ClearHeight(std::span<const Band> taken, float tall, Band room, float wanted);

/// The same for a banner over the battle: it keeps clear of every enemy, from its feet to the top of its bar and its
/// number, and stays between the squad's heads and the corner buttons. `wanted` is where it goes on an empty field.
float HeightClearOfTheFight(float tall, float wanted);

} // namespace game
