#pragma once

#include "engine/scene/Math.h"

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

/// What takes the canvas from `left` to `right` across, over the height of `band`.
struct Patch {
    float left = 0;
    float right = 0;
    Band band;
};

/// A shot's path over the canvas, from the muzzle to the target.
struct Lane {
    engine::Vec2 from{};
    engine::Vec2 to{};
};

/// The centre of a banner of that size within `across` by `room`: in the column nearest to `wanted` and at the height
/// nearest to it at which it covers none of `taken` and crosses no lane, or, when no such spot is left, at the one at
/// which it covers the least of them, a unit of a lane's height counting as a unit of an enemy's.
engine::Vec2 ClearSpot(std::span<const Patch> taken, std::span<const Lane> lanes, engine::Vec2 size, Band across,
                       Band room, engine::Vec2 wanted);

/// The height of a banner `tall` units high that runs across the whole road: as ClearHeight for what `taken` takes, and
/// clear of the lanes as well where such a height is left. Where none is, the lanes have no say, for a banner over an
/// enemy hides more than one over a shot.
float ClearHeightAcross(std::span<const Patch> taken, std::span<const Lane> lanes, float tall, Band room, float wanted);

/// The same for a banner over the battle: it keeps clear of every enemy, from its feet to the top of its bar and its
/// number, and of the other banners that are up, and stays between the squad's heads and the corner buttons. `wanted`
/// is where it goes on an empty field. It keeps clear of the lanes down which the squad shoots, too, where that leaves
/// it room.
float HeightClearOfTheFight(float tall, float wanted, const engine::SceneObject& banner);
/// Where a banner of that size is centred over the battle: as HeightClearOfTheFight, and clear as well of the lanes
/// down which the squad shoots at its targets. It may stand aside, in any column of the road, to find free room.
engine::Vec2 SpotClearOfTheFight(engine::Vec2 size, engine::Vec2 wanted, const engine::SceneObject& banner);
/// Whether a banner `tall` units high at that height would cover an enemy, its bar or its number, or another banner
/// that is up.
bool CoversTheFight(float tall, float centre, const engine::SceneObject& banner);

} // namespace game
