#pragma once

#include "engine/scene/SceneObject.h"

#include <string_view>

namespace game::scenes {

/// Stands a model, whose up is +y, on a field, whose up is -z. It then faces along the field, away from the player.
inline constexpr engine::Vec3 kUpright{-90, 0, 0};
/// Turns what points along +z to point along a weapon's barrel.
inline constexpr engine::Vec3 kAlongBarrel{0, -90, 0};

/// A bone or a marker of the model built into `figure`. Throws when the model has none of that name.
engine::SceneObject& PartOf(const engine::SceneObject& figure, std::string_view name);

} // namespace game::scenes
