#pragma once

#include <span>

namespace engine {
class SceneObject;
}

namespace game {

/// A stretch of the canvas's height, in its units, from `low` up to `high`. Where nothing is left free, a banner
/// covers the least of them, counting each unit of a band as `weight`.
struct Band {
    float low = 0;
    float high = 0;
    float weight = 1;
};

/// The height at which a banner `tall` units high is centred: the nearest to `wanted` within `room` at which it covers
/// none of `taken`, or, when no such height is left, the one at which it covers the least of them.
float ClearHeight(std::span<const Band> taken, float tall, Band room, float wanted);

/// The same for a banner over the battle: it keeps clear of every enemy, from its feet to the top of its bar and its
/// number, and of the other banners that are up, and stays between the squad's heads and the corner buttons. `wanted`
/// is where it goes on an empty field.
float HeightClearOfTheFight(float tall, float wanted, const engine::SceneObject& banner);
/// Whether a banner `tall` units high at that height would cover another banner that is up.
bool CoversAnotherBanner(float tall, float centre, const engine::SceneObject& banner);

} // namespace game
